// The figures a save accepts. Above them the coins or Topaz cannot be trusted: a save then
// only asks Java for its data-error alert, and keeps asking while they stay there.
#pragma once

#include <cstdint>

inline constexpr int kSaveTopazLimit = 9999999;
inline constexpr int kSaveCoinLimit = 2147483546;

// Adds coins without passing the coin limit, so no credit can lock the saves; coins already
// beyond it keep their value. A negative amount adds nothing. Returns what was added.
int creditCoins(int& coin, int64_t amount);
// The same for Topaz and its limit.
int creditTopaz(int& cash, int64_t amount);
// The same for experience and hearts, whose only limit is the number's range.
int creditFigure(int& figure, int64_t amount);
