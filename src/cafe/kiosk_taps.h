// A tap on a kiosk, by its state and by whose shop it stands in, and the part-time work
// popup's share of the round that the tick keeps current.
#pragma once

class Box;
class Game;
class Vending;

// The catalogue row of the kiosk; null when its index names none.
const Vending* vendingOfKiosk(const Game& game, const Box& kiosk);

// The kiosk branch of Game::boxCallback; Game::selectedBox holds the kiosk already.
void tapKiosk(Game& game, Box& kiosk);

// The work popup's worked time, percent and bar for the kiosk's round; a round of no length
// shows 0 %.
void showWorkedShare(Game& game, const Box& kiosk);

// A collected round's exp and coin drops beside the kiosk, and now and then a collection
// piece, drawn by the round's length (reported to the quests); the caller credits the pay.
void dropKioskRewards(Game& game, const Box& kiosk, const Vending& vending);
