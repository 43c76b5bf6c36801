#pragma once
// A row of the older chips shop (see RowShopItem).
#include "lobby/meta/RowShopItem.h"

namespace lobby {

class ChipsShopItem : public RowShopItem {
public:
    int _num = 0;  // not read
};

}  // namespace lobby
