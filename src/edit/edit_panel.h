// The steps the edit panel's buttons share with what settles their questions later: the
// confirm popup's OK stores or sells the edited object, and a piece taken out of storage
// goes back the way a stored object goes.
#pragma once

class Box;
class Game;

// Confirm codes the panel puts on the shared confirm popup, settled there.
inline constexpr int kConfirmResell = 1;
inline constexpr int kConfirmDiscardAndStore = 204;

// The panel over the edited object and the marker under it both hidden.
void hideEditPanel(Game& game);
// An unpaid purchase is on the panel: the panel hides its resell button for one.
bool isEditedPurchase(const Game& game);

// The object's picture resting on cell (x, y) at that cell's drawing order, a wall
// decoration hanging on the wall it faces; a chair's back goes with the chair.
void restOnCell(Game& game, Box& box, int x, int y);

// Marks (1) or frees (0) what a placed object takes at cell (x, y): its floor cell, or for a
// wall decoration its wall slot, the corner's by the facing given.
void markCell(Game& game, const Box& box, int x, int y, int facing, int value);

// The object leaves the shop: its pictures off the map, out of Game::boxes, the tables and
// chairs paired anew. Its cell is the caller's to free.
void removeFromShop(Game& game, Box& box);

// A purchase or a piece out of storage ends edit mode once it is settled; a moved object
// leaves edit mode on.
void endPlacing(Game& game);

// The edited object leaves the shop for good: its cell freed when it stood on the floor, the
// object gone and no longer edited, edit mode as endPlacing leaves it.
void takeEditedAway(Game& game);

// Stores the edited object at once: the storage entry, its cell freed when it stood on the
// floor, the object gone, edit mode as endPlacing leaves it, then the save and the quests.
void putEditedInStorage(Game& game);

// The panel's put-in-storage and resell buttons.
void storeEdited(Game& game);
void offerResale(Game& game);
