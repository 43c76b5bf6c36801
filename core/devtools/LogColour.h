#pragma once
// The colour the round core's developer log lines are tagged with.
#include "engine/Math.h"

namespace core {

inline constexpr engine::Color kLogRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace core
