#pragma once
// The shop's two tabs; their names are also the row kinds of the shop catalogue.
#include <string>

namespace lobby {

enum class ShopType { Chip = 0, PowerUps = 1 };

inline std::string ShopTypeName(ShopType type) { return type == ShopType::Chip ? "Chip" : "PowerUps"; }

}  // namespace lobby
