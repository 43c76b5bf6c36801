#pragma once

#include <cstdint>

namespace core {

// What the player earns in one round: bingos, chips, EXP, puzzle pieces, goose food and the
// doubling power-ups. The rules object makes a new one at every round build; the cell views,
// the card build and the payout add to it; the summary reads it once. Counters only.
class GameGotItem {
public:
    int GotBingoAmount = 0;
    int64_t GotChips = 0;  // the payout of up to six cards at any bet: 64 bits
    int GotExp = 0;
    int GotPuzzles = 0;
    bool BoxOpenYet = false;
    int GotDiamondAmount = 0;
    int GotGooseFoodAmount = 0;
    bool GetEgg = false;
    int GotBox = 0;
    int GotDoubleXp = 0;
    int Got2xPayout = 0;
};

}  // namespace core
