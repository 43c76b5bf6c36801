#pragma once

namespace core {

// State of a candidate cell of a CardGroup: None while its number is not planned, Changed once
// a planned ball was put there (the other values are not used).
enum class HitInfo { None = 0, Changed = 1, CanClick = 2, BanClick = 3, NormalClick = 4 };

}  // namespace core
