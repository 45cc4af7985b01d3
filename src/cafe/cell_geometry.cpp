// Where figures stand and in which order they are drawn, and which chair serves which table.
#include <optional>

#include "app/game.h"
#include "cafe/grid.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"

namespace {

// The cell a chair looks at; nothing for a facing no chair is placed with.
std::optional<engine::Point> facedCell(const Game& game, const Box& chair) {
    const int facing = chair.direction;
    if (facing != 0 && facing != 2 && facing != 4 && facing != 6) return std::nullopt;
    const int d = facing / 2;
    return engine::Point(chair.cell.x + static_cast<float>(game.dirX[d]),
                         chair.cell.y + static_cast<float>(game.dirY[d]));
}

bool faces(const Game& game, const Box& chair, const Box& table) {
    const std::optional<engine::Point> cell = facedCell(game, chair);
    return cell && cell->x == table.cell.x && cell->y == table.cell.y;
}

}  // namespace

engine::Point Game::getPositionFromPath(engine::Point cell) {
    return cellStandingPoint(*this, cell, mapLayerUnit());
}

engine::Point Game::getPositionFromPath(engine::Point cell, int height) {
    return cellStandingPoint(*this, cell, height, mapLayerUnit());
}

void Game::reorderAvatar(engine::Node* /*node*/, Avatar* avatar) {
    if (!avatar || avatar->step < 0) return;
    const auto step = static_cast<size_t>(avatar->step);
    if (step >= avatar->path.size()) return;
    const engine::Point p = avatar->path[step];
    // The order placed objects take on the same cell, so a figure passes behind or in front.
    const int z = cellDrawingOrder(p);
    if (avatar->bodySprite && mapLayer) mapLayer->reorderChild(avatar->bodySprite, z);
}

void Game::linkTableChair() {
    if (!tables) tables = engine::makeRef<engine::Array<Box>>();
    if (!chairs) chairs = engine::makeRef<engine::Array<Box>>();
    tables->removeAll();
    chairs->removeAll();
    if (!boxes) return;
    // A pairing left from before an edit could name an object sold since.
    for (Box* box : *boxes) {
        if (box->kind == kBoxTable || box->kind == kBoxChair) box->partner = nullptr;
    }
    for (Box* table : *boxes) {
        if (table->kind != kBoxTable) continue;
        for (Box* chair : *boxes) {
            // Two tables saved on one cell still share no chair.
            if (chair->kind != kBoxChair || chair->partner || !faces(*this, *chair, *table))
                continue;
            tables->append(table);
            chairs->append(chair);
            table->partner = chair;
            chair->partner = table;
            break;
        }
    }
}
