// Picture files of placed items in the writable folder. Numbered items use their index
// within the category plus one; machines and kiosks use their image key.
#pragma once

#include <string>

// Suffix of the picture for a facing (0, 2, 4 or 6) of an object of the given BoxKind:
// "7" for 0 and "1" otherwise; chairs "7", "1", "3" and "5" for any other facing.
const char* facingSuffix(int kind, int facing);

// Chairs seen from behind (facings 4 and 6) get a chair back drawn over the guest.
bool showsChairBack(int facing);
std::string chairBackPicture(const std::string& folder, int index, int facing);

// The main picture of a placed object; "" for a kind that is not placed as a Box.
std::string placedItemPicture(const std::string& folder, int kind, int index,
                              const std::string& imageKey, int facing);

// What a rotation shows for every kind, the edit cursors' included: "<folder>/item/<the
// kind's folder>/<imageKey>_<facing suffix>.png"; "" for a kind of no folder.
std::string rotatedItemPicture(const std::string& folder, int kind, const std::string& imageKey,
                               int facing);

std::string floorTilePicture(const std::string& folder, int index);

// The wall along x (cells (x, 0)) holds the door, so its segment 1 shows the gate.
std::string wallpaperPicture(const std::string& folder, int index, bool doorWall, int segment);
// A wallpaper held over a wall in edit mode: the x wall's piece for facing 2, else the y wall's.
std::string heldWallpaperPicture(const std::string& folder, int index, int facing);

struct DoorPictures {
    std::string closed;
    std::string open;
    std::string frame;
};
DoorPictures doorPictures(const std::string& folder, int index);

// A food's picture in the writable folder: view 1 the menu card, 2 on a counter, 3 served,
// carried or finished in a machine.
std::string foodPicture(const std::string& folder, bool isCake, int number, int view);
