/*
 * Shows a number or the extra-ball picture on one reusable ball and passes button taps to a stored
 * callback. Awake binds the button once, while the fills may run many times on the same object.
 * Both fills set the position index back to 0, so a caller that wants another index must set it
 * after filling.
 */
#include "core/views/LC_Ball.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PropertyReader.h"
#include "framework/panels/UT_Helper.h"

namespace core {

void LC_Ball::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("uiText"))
        if (engine::GameObject* node = p.Node("uiText")) m_uiText = node->GetComponent<engine::Text>();
    if (p.Has("uiImage"))
        if (engine::GameObject* node = p.Node("uiImage")) m_uiImage = node->GetComponent<engine::Image>();
}

void LC_Ball::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add(engine::Delegate<void()>::Bind(this, &LC_Ball::OnClick));
}

std::string LC_Ball::SpriteOfNumber(int number) {
    // There is no lower bound: 15 and anything below it give the first sprite, 16 the second, and
    // anything above 60 the last.
    if (number < 16) return "Dynamic/Ball/ball_b";
    if (number <= 30) return "Dynamic/Ball/ball_i";
    if (number <= 45) return "Dynamic/Ball/ball_n";
    if (number <= 60) return "Dynamic/Ball/ball_g";
    return "Dynamic/Ball/ball_o";
}

void LC_Ball::FillWithData(int number, bool resetPos) {
    positionIndex_ = 0;
    // Without resetPos the ball keeps its place and scale, and just the index, text and sprite
    // change.
    if (resetPos) {
        transform().SetLocalPosition({0.0f, 0.0f});
        transform().SetLocalScale({1.0f, 1.0f});
    }
    if (m_uiText) m_uiText->SetText(std::to_string(number));
    if (m_uiImage) framework::UT_Helper::ChangeSpriteOfImage(m_uiImage, SpriteOfNumber(number), false);
}

void LC_Ball::FillWithExtraData(DelegateOnClick onClick) {
    positionIndex_ = 0;
    transform().SetLocalPosition({0.0f, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f});
    if (m_uiText) m_uiText->SetText("");
    if (m_uiImage) framework::UT_Helper::ChangeSpriteOfImage(m_uiImage, kExtraSprite, false);
    delegateOnClick = std::move(onClick);
}

void LC_Ball::PlayDropAnim() {
    transform().SetLocalPosition({0.0f, 0.0f});
    // The current scale is the target of the growth, so it must be read before the next line sets
    // it to zero, and the ball must have its final scale when this is called.
    const engine::Vector2 scale = transform().LocalScale();
    transform().SetLocalScale({0.0f, 0.0f});
    engine::Tweens::Scale(&transform(), scale, kDropSeconds).SetEase(engine::Ease::InExpo);
}

void LC_Ball::OnClick() {
    if (delegateOnClick) delegateOnClick();
}

}  // namespace core
