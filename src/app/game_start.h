// The closing steps of the start-up that the menu-callback start repeats.
#pragma once

class Game;

// The HUD comes up over the loaded shop, and the login and loading screens go for good.
void putShopOnScreen(Game& game);
// The main tick begins; waiting news are shown, and a long friend list is counted.
void startTicking(Game& game);
