#pragma once
// The numbers of the bingo board that the round core and everything above it rely on: balls 1 to
// 75 in five columns of fifteen, the 5 x 5 card with its free centre, the most bingos a card can
// pay for, and the range of card skin ids.
#include "framework/startup/SysDefine.h"

namespace core {

inline constexpr int kHighestBall = 75;                 // balls are numbered 1 .. 75
inline constexpr int kBallSlots = kHighestBall + 1;     // for tables indexed by ball number
inline constexpr int kBallsPerColumn = 15;              // column c holds c*15+1 .. c*15+15
inline constexpr int kCardSide = 5;                     // rows, columns (and ball columns)
inline constexpr int kCardCells = kCardSide * kCardSide;
inline constexpr int kCentreCell = 12;                  // the free centre, column + row x 5
inline constexpr int kBingoCap = 4;                     // bingos a card pays for at most
// Card skins that can be bought; the default skin is the one below the range.
inline constexpr int kFirstSkinId = framework::SysDefine::ShopSkinIndexStart + 1;
inline constexpr int kLastSkinId = framework::SysDefine::ShopSkinIndexEnd;

static_assert(kBallsPerColumn * kCardSide == kHighestBall);
static_assert(kCentreCell == (kCardSide / 2) * kCardSide + kCardSide / 2);

}  // namespace core
