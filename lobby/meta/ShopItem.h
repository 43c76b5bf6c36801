#pragma once
// An item of the older shops that shows an icon and a price; its buy handler does nothing.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace lobby {

class ShopItem : public engine::Component {
public:
    engine::Ref<engine::Image> uiImageIcon;
    engine::Ref<engine::Text> uiTextPrice;
    int shopId = 0;

    void OnClickBuyBtn() {}
};

}  // namespace lobby
