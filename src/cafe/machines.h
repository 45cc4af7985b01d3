// What the live timers and the catch-up look up for a cooking machine: the catalogue rows of
// its dish and of the machine itself, and how long the dish keeps.
#pragma once

class Box;
class Food;
class Game;
class Item;

// The loaders keep a machine's food one of its kind: a drink in a coffee machine, a cake in
// an oven. Null when the id names no row.
const Food* machineFood(const Game& game, const Box& machine);
// Coffee machines sit after the ovens in Game::machineItems.
const Item* machineItem(const Game& game, const Box& machine);
// Not rounded: a dish spoils once its elapsed seconds reach this.
double keepingTime(const Game& game, const Food& food);
