// The tick's answer steps about friends and visits, in the order the tick takes them after
// the money, the odds and the social action. Each takes its value from the bridge only when
// it handles it; a value its step is not open to waits there for a later tick.
#pragma once

class Game;

// The invitation made in a stranger's shop, while one is awaited.
void answerInvite(Game& game);
// News and the player's photo address; only at home.
void answerSocialSync(Game& game);
// The player's own social text: the way home from a friend's shop.
void answerReturnHome(Game& game);
// A friend's shop or its failure; true when there was one, which ends the tick.
bool answerFriendShop(Game& game);
// The friend list or its failure; true for the failure, which ends the tick.
bool answerFriendList(Game& game);
