// The records of a shop text that build on the grid: floor tiles, the wallpaper of the two
// back walls, the door and the placed objects, each with its sprites on the map layer.
#pragma once

#include <cstdint>
#include <string_view>

class Box;
class Game;

// The start-up's reading of the player's save, the return home's, or a friend's shop on a
// visit. The return home lays the floor a pixel lower and the gate a pixel higher, keeps a
// counter's food as saved and puts its dish five pixels further left. A friend's shop is laid
// as at start-up, but nobody cooks there for the visitor: a paid order stands idle, and a
// kiosk shows no round's coins, only the apply mark of a friend's running kiosk.
enum class ShopReading { startUp, returnHome, friendVisit };

// An object's seconds of work as every shop loader keeps them: from 0 to far beyond any job.
int keptElapsed(int64_t elapsed);

// The food of a coffee machine or oven without a dish as every shop loader gives it: the
// oven's bare cake id, nothing for a coffee machine.
int idleMachineFood(int kind);

// The marks over a new coffee machine's, oven's or kiosk's picture as a loaded shop shows
// them on an idle machine or a running kiosk: what a bought or a taken-out object carries.
// The box's kind, catalogue row and picture are set; its serial number stays. Nothing for
// any other kind, or a kiosk of no catalogue row.
void addNewObjectMarks(Game& game, Box& box);

// One load's grid records, applied in text order. Every cell, wall position, catalogue row
// and food is checked here, once, so what stands on the grid can be trusted by the rest of
// the game: a record that fails builds nothing and is counted, a machine whose food is no
// food of its kind stands idle and empty.
class ShopGridBuilder {
  public:
    explicit ShopGridBuilder(Game& game, ShopReading reading = ShopReading::startUp)
        : game_(game), reading_(reading) {}

    void floor(std::string_view value);  // x:y:itemId
    void wallX(std::string_view value);  // position:itemId; the door's wall, with the gate
    void wallY(std::string_view value);  // position:itemId
    void door(std::string_view value);   // position:itemId
    // x:y:itemId:direction:state:elapsed:food:stock, and a ninth field for machines,
    // kiosks and counters. An id of no placed kind builds nothing and is not counted.
    void box(std::string_view value) { placed(value); }
    // The same, giving the object now at the end of Game::boxes, or null when none was built.
    Box* placed(std::string_view value);

    int skipped() const { return skipped_; }
    // One log line with the count, when any record was skipped.
    void report() const;

  private:
    // A cell coordinate or wall place on a side of the shop, and inside the grid arrays.
    bool withinSide(int position, int side) const;
    void wallPiece(std::string_view value, bool alongX);

    Game& game_;
    ShopReading reading_;
    int skipped_ = 0;
};
