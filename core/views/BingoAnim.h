#pragma once
// The BINGO overlay (layout "Prefabs/UIPanel/BingoAnim"): the word's armature animation
// "newAnimation" and, under "Content", the markers "Bingo1" (second bingo), "Bingo2" (third)
// and "Bingo3" (fourth and beyond). One PlayAnim plays the sound "bingo<n>", the animation
// once, shows the marker 0.3 s in and calls back when the animation has played.
//
// Layout property: "bingoNormal", the node path of the armature (from the overlay's node).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"

namespace core {

class BingoAnim : public engine::Component {
public:
    enum class BingoAnimPlayMode {
        autoHide = 0,  // the overlay is removed when its animation ends
        justStop = 1,  // the overlay stays on the card (the card is locked)
    };
    static inline const std::string kAnimationName = "newAnimation";
    static constexpr float kMarkerDelay = 0.3f;

    engine::Ref<engine::ArmatureComponent> bingoNormal;

    void PlayAnim(int bingoType, BingoAnimPlayMode playMode, std::function<void()> overAimEvent);
    void ShowSelf();
    void HideSelf();
    void SelectShowBingoType(int bingoType);
    void CloseNormal() {}
    BingoAnimPlayMode PlayMode() const { return _playMode; }

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    BingoAnimPlayMode _playMode = BingoAnimPlayMode::autoHide;
};

}  // namespace core
