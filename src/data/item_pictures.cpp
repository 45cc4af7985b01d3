// Picture names of placed items.
#include "data/item_pictures.h"

#include "data/item_id.h"

namespace {

// Builds the path of a picture that is found by index. With folder "w", dir "chair", index 0, name
// "chair" and suffix "7" the result is "w/item/chair/1_chair_7.png".
std::string numbered(const std::string& folder, const char* dir, int index, const char* name,
                     const char* suffix) {
    return folder + "/item/" + dir + "/" + std::to_string(index + 1) + "_" + name + "_" + suffix +
           ".png";
}

// The key goes into the name as it stands, with nothing added to it: dir "oven", key "a" and
// suffix "1" end in "/item/oven/a_1.png".
std::string keyed(const std::string& folder, const char* dir, const std::string& key,
                  const char* suffix) {
    return folder + "/item/" + dir + "/" + key + "_" + suffix + ".png";
}

// The picture folder of each kind under "item/".
const char* itemFolder(int kind) {
    switch (kind) {
        case kBoxCoffeeMachine:
            return "coffeemachine";
        case kBoxOven:
            return "oven";
        case kBoxKiosk:
            return "vending";
        case kBoxCounter:
            return "counter";
        case kBoxTable:
            return "table";
        case kBoxChair:
            return "chair";
        case kBoxFloorDeco:
            return "floor_deco";
        case kBoxFloorTile:
            return "floor";
        case kBoxWallpaper:
            return "wallpaper";
        case kBoxWallDeco:
            return "wall_deco";
        case kBoxDoor:
            return "door";
        default:
            // Null marks a kind without a folder, which rotatedItemPicture tests for before it
            // builds a path.
            return nullptr;
    }
}

}  // namespace

const char* facingSuffix(int kind, int facing) {
    // Facing 0 is settled before the kind is looked at, so chairs share "7" with the rest.
    if (facing == 0) return "7";
    if (kind == kBoxChair) {
        // A chair saved with a facing it cannot take is drawn from behind.
        if (facing == 2) return "1";
        if (facing == 4) return "3";
        return "5";
    }
    return "1";
}

bool showsChairBack(int facing) {
    return facing == 4 || facing == 6;
}

std::string chairBackPicture(const std::string& folder, int index, int facing) {
    // Any facing but 6 takes "3", so the result fits only the facings that showsChairBack accepts.
    // For those it is the same suffix facingSuffix picks for the chair itself.
    return numbered(folder, "chair", index, "chairback", facing == 6 ? "5" : "3");
}

std::string placedItemPicture(const std::string& folder, int kind, int index,
                              const std::string& imageKey, int facing) {
    const char* f = facingSuffix(kind, facing);
    switch (kind) {
        case kBoxTable:
            return numbered(folder, "table", index, "table", f);
        case kBoxChair:
            return numbered(folder, "chair", index, "chair", f);
        case kBoxOven:
            return keyed(folder, "oven", imageKey, f);
        case kBoxCoffeeMachine:
            return keyed(folder, "coffeemachine", imageKey, f);
        case kBoxCounter:
            return numbered(folder, "counter", index, "counter", f);
        case kBoxKiosk:
            return keyed(folder, "vending", imageKey, f);
        case kBoxWallDeco:
            // The folder has an underscore and the file name has none: index 2 at facing 0 gives
            // "wall_deco/3_walldeco_7.png".
            return numbered(folder, "wall_deco", index, "walldeco", f);
        case kBoxFloorDeco:
            return numbered(folder, "floor_deco", index, "floordeco", f);
        default:
            // Floor tiles, wallpapers and doors end here; their pictures come from the functions
            // below.
            return "";
    }
}

std::string rotatedItemPicture(const std::string& folder, int kind, const std::string& imageKey,
                               int facing) {
    const char* dir = itemFolder(kind);
    // The test keeps a null dir out of keyed, which would append it to a std::string.
    return dir ? keyed(folder, dir, imageKey, facingSuffix(kind, facing)) : "";
}

std::string floorTilePicture(const std::string& folder, int index) {
    return numbered(folder, "floor", index, "floor", "1");
}

std::string wallpaperPicture(const std::string& folder, int index, bool doorWall, int segment) {
    // Off the door wall the segment plays no part.
    if (!doorWall) return numbered(folder, "wallpaper", index, "wall", "7");
    // The gate has its own folder: index 0 gives "gate/1_gate_1.png", while the other segments
    // stay on "wallpaper/1_wall_1.png".
    if (segment == 1) return numbered(folder, "gate", index, "gate", "1");
    return numbered(folder, "wallpaper", index, "wall", "1");
}

std::string heldWallpaperPicture(const std::string& folder, int index, int facing) {
    return numbered(folder, "wallpaper", index, "wall", facing == 2 ? "1" : "7");
}

DoorPictures doorPictures(const std::string& folder, int index) {
    const std::string base = folder + "/item/door/" + std::to_string(index + 1) + "_door_";
    // The order must follow the members of DoorPictures: closed, open, frame.
    return {base + "close.png", base + "open.png", base + "frame_f.png"};
}

std::string foodPicture(const std::string& folder, bool isCake, int number, int view) {
    const char* name = isCake ? "cake" : "drink";
    // The number is used as passed, without the plus one: cake 3 in view 2 ends in
    // "/cake/3_cake_2.png".
    return folder + "/" + name + "/" + std::to_string(number) + "_" + name + "_" +
           std::to_string(view) + ".png";
}
