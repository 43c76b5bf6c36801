/*
 * Keeps one row of a button list chosen and shows it by image and highlight. Init collects the
 * usable buttons and gives each a click handler with its index in allChild. A click stores that
 * index in currIndex, which RowShopItem adds to its own id, then moves the highlight and swaps the
 * lit image. lastOpenImg remembers which image to hide at the next change.
 */
#include "lobby/meta/ShopChoose.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropertyReader.h"

namespace lobby {

namespace {
constexpr float kFadeInSeconds = 0.3f;
constexpr float kPopSeconds = 0.02f;
constexpr float kPopScale = 1.2f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kShowSeconds = 0.2f;

engine::Image* ImageOf(engine::Button* button) { return button ? button->gameObject()->GetComponent<engine::Image>() : nullptr; }
}  // namespace

void ShopChoose::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("allButton")) allButton = p.Node("allButton");
    if (p.Has("choose_Hook")) choose_Hook = p.Node("choose_Hook");
}

void ShopChoose::Init() {
    allChild.clear();
    if (engine::GameObject* holder = allButton.Get()) {
        for (size_t i = 0; i < holder->ChildCount(); ++i) {
            engine::GameObject* child = holder->Child(i);
            // Inactive children and those without a button get no index: with children button,
            // hidden button, label, button, the two usable ones become 0 and 1, not 0 and 3.
            auto* button = child->ActiveSelf() ? child->GetComponent<engine::Button>() : nullptr;
            if (!button) continue;
            // White with alpha 0 hides the image until SetImage fades it in.
            if (engine::Image* image = ImageOf(button)) image->SetColor({1, 1, 1, 0});
            const int index = static_cast<int>(allChild.size());
            button->onClick.Add(engine::Delegate<void()>::Lambda(
                [self = engine::MakeRef(this), index] {
                    if (ShopChoose* live = self.Get()) live->OnButtonClick(index);
                },
                this));
            allChild.emplace_back(button);
        }
    }
    currIndex = kFirstChoice;
    SetImage(kFirstChoice);
}

// Null for an index outside the list, so the callers need no range check of their own: with four
// rows, 0 to 3 pass.
engine::Button* ShopChoose::ButtonAt(int x) const {
    return x >= 0 && static_cast<size_t>(x) < allChild.size() ? allChild[x].Get() : nullptr;
}

void ShopChoose::SetImage(int x) {
    engine::Image* image = ImageOf(ButtonAt(x));
    if (!image) return;
    FadeA(image);
    // The former image vanishes at once while the new one fades in. An index without an image
    // returned earlier, so the lit row then stays.
    if (engine::Image* last = lastOpenImg.Get()) last->SetAlpha(0);
    lastOpenImg = image;
}

void ShopChoose::FadeA(engine::Image* image) {
    if (image) engine::Tweens::Fade(image, 1, kFadeInSeconds);
}

void ShopChoose::OnButtonClick(int x) {
    engine::Button* button = ButtonAt(x);
    if (!button) return;
    currIndex = x;
    engine::GameObject* hook = choose_Hook.Get();
    if (hook) hook->Rect().SetPosition(button->gameObject()->Rect().Position());
    SetImage(x);
    // The highlight is optional; the choice and its image are already done.
    if (!hook) return;
    engine::RectTransform* rect = &hook->Rect();
    auto* hookImage = hook->GetComponent<engine::Image>();
    if (hookImage) engine::Tweens::Fade(hookImage, 0, kPopSeconds);
    engine::Tweens::Scale(rect, kPopScale, kPopSeconds);
    // The pop to 1.2 runs outside the sequence, so the sequence first waits out its 0.02 s, then
    // shrinks back to 1 in 0.4 s: about 0.42 s in all. The joined fade runs beside the shrinking
    // and is over after 0.2 s, half way through.
    auto settle = engine::Tweens::NewSequence(hook);
    settle.AppendInterval(kPopSeconds);
    settle.Append(engine::Tweens::Scale(rect, 1.0f, kSettleSeconds).SetEase(engine::Ease::InOutQuart));
    if (hookImage) settle.Join(engine::Tweens::Fade(hookImage, 1, kShowSeconds));
}

}  // namespace lobby
