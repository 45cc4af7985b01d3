// What the live timers, the catch-up and the taps look up for a cooking machine: the
// catalogue rows of its dish and of the machine itself, how long the dish cooks and keeps,
// and the finished dish shown.
#pragma once

class Box;
class Food;
class Game;
class Item;

// The dish of the machine's own kind (a drink in a coffee machine, a cake in an oven) by the
// number in its food id. Null when that number names no row of the kind.
const Food* machineFood(const Game& game, const Box& machine);
// Coffee machines sit after the ovens in Game::machineItems; null for an index outside the
// rows of the machine's kind.
const Item* machineItem(const Game& game, const Box& machine);
// Percent taken off the cooking time on the live tick: a mastered recipe, and a machine that
// cooks faster.
int cookBonusPercent(const Game& game, const Box& machine);
// The cooking time so shortened, to the nearest second (halves away from zero).
int shortenedCookTime(const Game& game, const Box& machine);
// Not rounded: a dish spoils once its elapsed seconds reach this.
double keepingTime(const Game& game, const Food& food);
// The machine's dish is done from this second on, and shows over it in the balloon; the
// steam is left as it is.
void showDishDone(const Game& game, Box& machine);
