// Rewards that fall out of whatever earned them and fly to the HUD, or wait for a tap in a
// friend's shop: what a drop's tag gives, a new drop, the rising amount, and the stages of
// their chains that Game::doNextEffect runs.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"

class Game;

namespace engine {
class Node;
class Sprite;
class Texture;
}  // namespace engine

// A drop's tag is its range plus the amount (tag % 10000), or for a piece its range plus
// the piece id, which is 10000 + the piece's place in Game::collections.
inline constexpr int kExpDropTag = 10000;
inline constexpr int kCoinDropTag = 20000;
inline constexpr int kBatchDropTag = 30000;  // a cooked batch's exp; hearts in a friend's shop
inline constexpr int kPieceDropTag = 100000;
inline constexpr int kFirstPieceId = 10000;

enum class DropKind { kNone, kExp, kCoin, kBatch, kPiece };
DropKind dropKindOf(int tag);

// A new drop on the map layer at `at` in pixels, listed among the drops; its maker starts
// its hops.
engine::Sprite* addRewardDrop(Game& game, const char* picture, engine::Point at, int tag);
// The same drop jumping once out of what earned it, by `jump` and 70 high, both times
// `scale`, over 0.3 s; its hops follow.
engine::Sprite* throwRewardDrop(Game& game, const char* picture, engine::Point at, int tag,
                                engine::Point jump, float scale = 1);

// The digits of n, the most significant first; none for 0 or less.
std::vector<int> digitsOf(int n);

// An amount rising from `at` (in pixels) on the map layer as it fades: the plus picture,
// then one digit picture after another. The floating-amount stage takes it away at the end.
void floatAmount(Game& game, engine::Point at, const char* plusPicture,
                 const engine::RefPtr<engine::Texture> (&digitTextures)[10],
                 const std::vector<int>& digits);
// The same rise on any parent, drawing every decimal digit of the amount: the edit panel's
// reward for a purchase, and the collections'. A layer of it rises 50 over 0.5 s.
void floatAmount(Game& game, engine::Node* parent, engine::Point at, const char* icon,
                 const engine::RefPtr<engine::Texture> (&digitTextures)[10], int amount);

// The stages, each on the node it was started on.
void hopDrop(Game& game, engine::Node* drop);
void holdDrop(Game& game, engine::Node* drop);
void flyDrop(Game& game, engine::Node* drop);
void landDrop(Game& game, engine::Node* drop);
void endGlow(engine::Node* glow);
void pickUpInFriendShop(Game& game, engine::Node* drop);
void hopInFriendShop(engine::Node* drop);
// The loading picture goes; coming home, the checks held back during the visit follow.
void endShopLoading(Game& game, bool cameHome);
