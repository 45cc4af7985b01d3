// What the chef's delivery shares with edit mode, which puts a batch the chef still carries
// out itself.
#pragma once

class Box;
class Game;

// A batch of servings of a food goes onto a counter: the counter shows the food's counter
// picture, holds the food and its name, and counts the servings on top of what it had.
void stockCounter(Game& game, Box& counter, int food, int servings);
