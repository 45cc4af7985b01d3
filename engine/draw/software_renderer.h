// Draws a scene tree into an RGBA picture without a GPU: snapshots of the running
// game and golden-image tests. Nothing here runs unless a picture is asked for.
#pragma once

#include <string>

#include "engine/base/types.h"
#include "engine/render/font_rasteriser.h"
#include "engine/render/image_rgba.h"

namespace engine {

class Node;

// Nodes are drawn in the tree's order (children of negative z, the node, the
// rest), each through its whole transform, in its displayed colour and opacity,
// blended over what is below. Hidden nodes are skipped with their children.
// Sprites (and menu items' pictures) show their texture rectangle, sampled
// bilinearly; a picture that is not on the machine shows a tinted, outlined box
// with a diagonal cross at the sprite's size. Progress bars show their filled part,
// labels their text in the label's font (or the system's Nanum Gothic), colour
// layers their colour.
class SoftwareRenderer {
  public:
    // Draws over `target`. The world's y goes up and the picture's rows go down:
    // the world point (0, height) is the top-left corner of the picture.
    void draw(Node* root, ImageRgba& target);
    // A fresh picture of the size, filled with `background`, with the tree drawn.
    ImageRgba render(Node* root, int width, int height, Color4B background = Color4B(0, 0, 0, 255));

    FontRasteriser& fonts() { return fonts_; }

  private:
    FontRasteriser fonts_;
};

// Draws the director's running scene at the window size in pixels, on black, and
// writes it to `pngPath` (its folder must exist). False, with a log line, when no
// scene runs or the file cannot be written. Call it on the engine's thread,
// between frames.
bool snapshotRunningScene(const std::string& pngPath);

}  // namespace engine
