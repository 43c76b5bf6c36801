#pragma once
// A one-shot overlay for a collected item: a large collection picture ("collection_<n>") pops up
// at a start point, moves to the overlay's centre, burns away into the small picture
// ("collectionSmall_<n>"), which flies to the end point. Then the callback gets the small
// picture's sprite (empty when the library has none) and the overlay destroys itself, 2.58 s
// after the start. The callback is a delegate: bound to its caller's screen it is dropped when
// that screen is gone first; destroying the overlay early ends the effect without a callback.
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "screens/effects/CollectEffectAnimCtrl_Base.h"

namespace screens {

class CollectEffectAnim : public CollectEffectAnimCtrl_Base {
public:
    using OnCollected = engine::Delegate<void(const std::string& smallSprite)>;

    static constexpr float kPopInSeconds = 0.48f;
    static constexpr float kPulseUpSeconds = 0.6f;
    static constexpr float kPulseDownSeconds = 0.3f;
    static constexpr float kToCentreSeconds = 0.8f;
    static constexpr float kBurnSeconds = 0.8f;
    static constexpr float kFlySeconds = 0.5f;

    // Sprite libraries set in the layout.
    std::vector<std::string> startSprites;
    std::vector<std::string> staySprites;
    std::string startHead = "collection_";
    std::string stayHead = "collectionSmall_";
    std::shared_ptr<engine::Material> material;
    engine::Tween tweenLerp;

    float burnValue() const { return 0.0f; }
    void setBurnValue(float value) { SetBurnValue(value); }
    void SetBurnValue(float value);

    // Opens the overlay under `parent` (an unregistered copy) and starts the effect; null when
    // the layout is missing.
    static CollectEffectAnim* ShowOneCellCollect(engine::GameObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                                                 int imageIndex, OnCollected callback);
    void ShowOneCellCollect(engine::Vector2 startPos, engine::Vector2 endPos, int imageIndex, OnCollected callback);
    // Burns the large picture from 0 to 1 in 0.8 s while it scales to 1.2 over `time` seconds.
    void ShowFogEffect(std::function<void()> onOverShowEvent, float time);

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    struct FogTweens {
        engine::Tween burn;  // the burn value from 0 to 1
        engine::Tween grow;  // the large picture's scale to 1.2
    };
    void BindImages();
    void ShowPictures(int imageIndex);
    FogTweens MakeFogTweens(float time);
};

}  // namespace screens
