// What the social requests share: the one way a social action or part-time step goes to the
// server, and the checked look-ups of what a request or a news entry names.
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
// The kiosk's own row; null for an index outside the catalogue.
const Vending* vendingOfKiosk(const Game& game, const Box& kiosk);

enum class SelectedKind { kiosk, machine };
// Game::selectedBox while it still stands in the shown shop and is of that kind; null after
// a rebuild or for another object.
Box* liveSelectedBox(const Game& game, SelectedKind kind);
