// What the social requests share: the one way a social action or part-time step goes to the
// server, the checked look-ups of what a request or a news entry names, the social popup's
// modes and the day's counters that an action lowers.
#pragma once

#include <string>

class Box;
class Game;
class News;
class Vending;

// Sends the request and marks it pending behind Java's busy indicator; a request Java
// cannot be handed leaves nothing pending and the indicator off.
void sendSocialRequest(Game& game, int friendId, int serial, int kind, int itemId, int step,
                       const std::string& text = "");

// The news entry on screen; null when none waits.
News* firstNews(const Game& game);
// Drops the news entry on screen and shows the next one.
void dropFirstNews(Game& game);
// The kiosk row a news entry names by its item id; null when the catalogue has none.
const Vending* vendingOfNews(const Game& game, const News& news);

enum class SelectedKind { kiosk, machine };
// Game::selectedBox while it still stands in the shown shop and is of that kind; null after
// a rebuild or for another object.
Box* liveSelectedBox(const Game& game, SelectedKind kind);

// The modes of the social popup (Game::refreshSocialPopupView) opened by its own buttons,
// the answers and the news; modes 10 to 15 offer the Topaz packages as gifts.
enum SocialPopupMode : int {
    kEatLimit = 0,
    kEatOffer = 1,
    kEatDone = 2,
    kEatDefended = 3,
    kRestoreOffer = 4,
    kRestoreDone = 5,
    kRestoreOwnerHere = 6,
    kRestoreLimit = 7,
    kEatOwnerHere = 9,
    kGiftReceived = 17,
};

// Hides the alert cover, the social popup and its three buttons.
void closeSocialPopup(Game& game);

// The visit screen's counters of what is left today with this friend
// (Game::socialCountLabels), shown as "x<count>".
enum SocialCounter : int { kEatCounter = 0, kRestoreCounter = 1, kApplyCounter = 2 };
void showSocialCounter(Game& game, SocialCounter counter, int count);

// One eat (with this friend and with all) or one restore fewer today, written back to the
// day record and shown on its counter.
void countEat(Game& game);
void countRestore(Game& game);
