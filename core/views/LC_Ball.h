#pragma once
// One called ball of the ball tray, or the extra-ball button at the tray's end. Pooled under
// the layout name "Ball" ("Prefabs/Ball"); a fill overwrites everything a previous use left,
// except the tap callback, which only FillWithExtraData sets.
//
// Layout properties (node paths from the ball's node): "uiText", "uiImage". The ball's Button
// (on the same node, when there is one) calls OnClick.
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/ReusbleObject.h"

namespace core {

class LC_Ball : public framework::ReusbleObject {
public:
    using DelegateOnClick = std::function<void()>;
    static constexpr float kDropSeconds = 0.58f;

    engine::Text* m_uiText = nullptr;
    engine::Image* m_uiImage = nullptr;
    DelegateOnClick delegateOnClick;

    int PositionIndex() const { return positionIndex_; }
    void SetPositionIndex(int index) { positionIndex_ = index; }

    // The sprite of a ball number's column ("Dynamic/Ball/ball_b" .. "ball_o").
    static std::string SpriteOfNumber(int number);
    static inline const std::string kExtraSprite = "Dynamic/Ball/ball_extra";

    void FillWithData(int number, bool resetPos);
    void FillWithExtraData(DelegateOnClick onClick);
    // Grows from nothing to the current scale in 0.58 s (ease InExpo).
    void PlayDropAnim();
    void OnClick();
    void OnSpawn() override {}
    void OnUnspawn() override {}

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;

private:
    int positionIndex_ = 0;
};

}  // namespace core
