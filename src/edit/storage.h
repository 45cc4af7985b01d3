// What the storage popup shares with the piece it puts on the edit cursor and with the
// confirm popup: its two lists, the level's limits on placed equipment, and the way back into
// storage when that piece is cancelled.
#pragma once

#include "engine/base/array.h"

class Game;
class StorageItem;

// The confirm code of the lock slot: one more storage slot.
inline constexpr int kConfirmStorageSlot = 100;

// Game::storageTab's values: the stored items or the event box.
inline constexpr int kStoredList = 0;
inline constexpr int kPresentList = 1;
// The stored items for kStoredList, else the event box; made empty when missing.
engine::Array<StorageItem>* storageListOf(Game& game, int list);

// The placed coffee machines and ovens, and the placed counters, in Game::boxes.
struct PlacedEquipment {
    int machines = 0;
    int counters = 0;
};
PlacedEquipment countPlacedEquipment(const Game& game);

// The alert title's key when the placed coffee machines and ovens, or counters, as the last
// shop or storage refresh counted them, have reached the player's level limit for a piece of
// this kind; null when the kind has no limit or is below it.
const char* reachedLimit(const Game& game, int kind);

// The edit panel's cancel of a piece taken out of storage (edit mode 3): the object leaves
// the shop, the piece goes back to the very entry it came from (its count one more, or the
// entry put back in its place with its own source), and edit mode ends.
void returnToStorage(Game& game);
