// The steps of the main tick that live in files of their own, and who follows the tick's
// steps as they run (the tests record their order; nobody in the game).
#pragma once

class Game;

// Once a second, in this order after the door: a guest may arrive, then after server
// dispatch the hearts, every placed object and the contest waits count on.
void letGuestArrive(Game& game);
void runHeartTimer(Game& game);
void runObjectTimers(Game& game);
void runContestStandby(Game& game);

enum class TickStep {
    kCatchUp,             // the catch-up for time away starts
    kSave,                // the shop is saved
    kFriendGainsCleared,  // today's gains in friends' shops are written back as zero
    kOneSecond,           // the one-second step starts
};

class TickObserver {
  public:
    virtual ~TickObserver() = default;
    virtual void tickStep(TickStep step) = 0;
};

// Installs the observer, or none with null, and returns the one it replaces.
TickObserver* setTickObserver(TickObserver* observer);
