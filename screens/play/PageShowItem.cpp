/*
 * Drives one page button through its idle, banned and active looks. ApplyProperties reads the
 * sprites, index, shift and widget paths from the layout; Init then hooks the click to the
 * selector and applies the first state. Each later SetCurrState swaps the sprites and slides the
 * button, or hides the object when banned. Missing images or a missing button are tolerated: that
 * part of the change is skipped.
 */
#include "screens/play/PageShowItem.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/tween/Tweens.h"
#include "screens/play/SelectPageShow.h"

namespace screens {

namespace {
// The path "." means the object itself; other paths are looked up below it. A missing or
// non-string property, an unknown node or a node without the component all give null.
template <typename W>
W* WidgetAt(engine::GameObject* self, const nlohmann::json& properties, const char* key) {
    auto it = properties.find(key);
    if (it == properties.end() || !it->is_string()) return nullptr;
    engine::GameObject* node = it->get<std::string>() == "." ? self : self->Find(it->get<std::string>());
    return node ? node->GetComponent<W>() : nullptr;
}
std::string TextOr(const nlohmann::json& p, const char* key, const std::string& fallback) {
    auto it = p.find(key);
    return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

// Texts and numbers keep their current value when the property is absent or of the wrong type,
// while the three widgets are looked up afresh and become null.
void PageShowItem::ApplyProperties(const nlohmann::json& p) {
    currCardActive = TextOr(p, "currCardActive", currCardActive);
    currCardDeactivate = TextOr(p, "currCardDeactivate", currCardDeactivate);
    selected = TextOr(p, "selected", selected);
    idle = TextOr(p, "idle", idle);
    banUse = TextOr(p, "banUse", banUse);
    if (auto it = p.find("currIndex"); it != p.end() && it->is_number_integer()) currIndex = it->get<int>();
    if (auto it = p.find("moveX"); it != p.end() && it->is_number()) moveX = it->get<float>();
    self_Btn = WidgetAt<engine::Button>(gameObject(), p, "self_Btn");
    pro_BG = WidgetAt<engine::Image>(gameObject(), p, "pro_BG");
    card_BG = WidgetAt<engine::Image>(gameObject(), p, "card_BG");
}

void PageShowItem::Init(PageSelectState state, SelectPageShow* selectPageShow) {
    // The selector is held through a reference that is checked at the click, because it may be
    // gone by then. currIndex is read at the click too, not copied here.
    if (engine::Button* button = self_Btn.Get())
        button->onClick.Add(engine::Delegate<void()>::Lambda(
            [selector = engine::MakeRef(selectPageShow), this] {
                if (SelectPageShow* s = selector.Get()) s->OnPageClick(currIndex, false);
            },
            this));
    SetCurrState(state);
}

void PageShowItem::SetCurrState(PageSelectState state) {
    currStates = state;
    switch (state) {
        case PageSelectState::Idle:
            if (pro_BG) pro_BG->SetSprite(idle);
            if (card_BG) card_BG->SetSprite(currCardActive);
            MoveCard(false);
            break;
        case PageSelectState::Ban: gameObject()->SetActive(false); break;
        case PageSelectState::Active:
            if (pro_BG) pro_BG->SetSprite(selected);
            if (card_BG) card_BG->SetSprite(currCardActive);
            MoveCard(true);
            break;
    }
}

// The rectangle is looked up on first use and kept, so it stays unset for as long as there is no
// button.
engine::RectTransform* PageShowItem::ButtonRect() {
    if (!currRCT && self_Btn) currRCT = &self_Btn->transform();
    return currRCT.Get();
}

// The target is relative to the present position, so a move should start only after the previous
// one has ended. With moveX 30 and a button resting at -30, bulging goes to -60 and the way back
// adds 30 to reach -30 again.
void PageShowItem::MoveCard(bool bulge) {
    engine::RectTransform* rect = ButtonRect();
    if (!rect) return;
    const float x = rect->AnchoredPosition().x;
    float target = x - moveX;
    if (!bulge) {
        // A button at distance moveX from zero counts as already at rest; without this test a
        // repeated Idle would push it from -30 to 0.
        if (std::fabs(x) == moveX) return;
        target = x + moveX;
    }
    engine::Tweens::MoveAnchoredX(rect, target, 0.3f).SetEase(engine::Ease::InOutQuart);
}

}  // namespace screens
