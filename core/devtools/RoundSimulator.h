#pragma once
// Plays one whole round logically: plans and fills it, calls every planned ball, daubs every
// called number on the open cards and applies the classic bingo rules (no power-ups), then
// pays it. Used by the round-sim command, its benchmark and the tests of the planning guarantee.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/rules/GameCore.h"

namespace core {

class RoundSimulator {
public:
    struct Outcome {
        std::vector<int> planned;   // bingos planned per card
        std::vector<int> bingos;    // bingos counted per card
        int ballsCalled = 0;
        int64_t chips = 0;
    };

    // Plays a round on a fresh rules object of the mode (round settings as they stand).
    // Nothing when the rules class is unknown.
    static std::optional<Outcome> PlayRound(data::GameMode mode);
    // Plays the round already built on `core`.
    static Outcome PlayBuiltRound(GameCore& core);

private:
    // Per card and number 0..75: the positions (bit p for column + row x 5) holding it.
    using NumberPlaces = std::vector<std::array<uint32_t, 76>>;
    static void FindNumberPlaces(const GameCore& core, NumberPlaces& places);
    static void DaubOnOpenCards(GameCore& core, const NumberPlaces& places, int ball);
};

}  // namespace core
