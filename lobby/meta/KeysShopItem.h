#pragma once
// A row of the older keys shop (see RowShopItem).
#include "lobby/meta/RowShopItem.h"

namespace lobby {

class KeysShopItem : public RowShopItem {};

}  // namespace lobby
