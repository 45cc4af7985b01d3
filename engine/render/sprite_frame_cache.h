// Sprite frames by name, loaded from sheet descriptions. A sheet "x.plist" cuts
// its frames from the picture "x.png" beside it. The description is a property
// list:
//   <dict><key>frames</key><dict>
//     <key>cooking_zzz_01.png</key>
//     <dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
//           <key>w</key><integer>40</integer><key>h</key><integer>32</integer></dict>
//     ...
//   </dict></dict>
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Adds every frame of the sheet, replacing frames of the same names. Returns
    // how many were added; a missing or malformed sheet adds none and logs a line.
    size_t addSpriteFramesWithFile(std::string_view plistPath);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    // Null when no frame of that name is loaded.
    SpriteFrame* spriteFrameByName(std::string_view name) const;
    bool contains(std::string_view name) const { return spriteFrameByName(name) != nullptr; }

    // Removes the frames the sheet names, whichever sheet loaded them last.
    void removeSpriteFramesFromFile(std::string_view plistPath);
    void removeSpriteFrameByName(std::string_view name);
    // Removes every frame cut from the texture.
    void removeSpriteFramesFromTexture(const Texture* texture);
    void removeAll();

    size_t count() const { return frames_.size(); }

    // The picture a sheet's frames are cut from: the same path ending in ".png".
    static std::string texturePathForSheet(std::string_view plistPath);

  private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
    // Frame names of each sheet loaded, so a sheet can be purged without its file.
    std::map<std::string, std::vector<std::string>, std::less<>> sheets_;
};

}  // namespace engine
