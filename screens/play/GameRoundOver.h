#pragma once
// The round-over banner (panel GameRoundOver): plays its sound when opened and closes itself,
// without an animation, a given time later (scaled frame time).
#include "engine/Component.h"

namespace screens {

class GameRoundOver : public engine::Component {
public:
    static GameRoundOver* OpenGameRoundOver(float autoTime);
    void StartOver(float autoTime);
};

}  // namespace screens
