#include "lobby/meta/MetaTopBar.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "lobby/main/TopBar.h"

namespace lobby {

void MetaTopBar::LoadBack(engine::RectTransform* parent, engine::Delegate<void()> back) {
    if (!parent) return;
    TopBar::LoadTopBar(parent->gameObject(), TopBar::TopBarType::Back, [back]() mutable { back(); });
}

}  // namespace lobby
