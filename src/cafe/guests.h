// What the tick's table timeout and the servers share with a guest's own steps: who sits at a
// table, the sad face, and the walk from the seat to the door.
#pragma once

class Avatar;
class Box;
class Game;

// The first guest of Game::guests that took a chair at the table, or null; a guest that has
// left its seat no longer counts.
Avatar* guestAtTable(const Game& game, const Box* table);

// The balloon goes and the sad face shows over the guest's head.
void showSadFace(Avatar& guest);

// The guest is done with its seat: it lets go of its table and chair, so that the next
// guest there is the one a server or the timeout finds, and walks from its cell to the door
// in state 6. Without a route it stands on the seat and the walk ends at once.
void walkFromSeatToDoor(Game& game, Avatar& guest);
