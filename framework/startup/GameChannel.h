#pragma once
// The store channel a build is made for. Only Google has an ad and a billing backend.
#include <cstdint>

namespace framework {

enum class GameChannel : int32_t { Amazon = 0, Google = 1, AppleStore = 2, None = 3 };

}  // namespace framework
