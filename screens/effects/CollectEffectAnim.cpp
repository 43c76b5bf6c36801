#include "screens/effects/CollectEffectAnim.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/widgets/SpriteList.h"

namespace screens {

using engine::Tweens;

void CollectEffectAnim::ApplyProperties(const nlohmann::json& properties) {
    startSprites = SpriteList::Read(properties, "startSprites", *this);
    staySprites = SpriteList::Read(properties, "staySprites", *this);
}

CollectEffectAnim* CollectEffectAnim::ShowOneCellCollect(engine::GameObject* parent, engine::Vector2 startPos, engine::Vector2 endPos,
                                                         int imageIndex, OnCollected callback) {
    engine::GameObject* go = framework::UIManager::Instance()->OpenUI(framework::UIPanelType::CollectEffectAnim, parent);
    if (!go) {
        engine::Log::Error("CollectEffectAnim: the collect effect could not be shown");
        return nullptr;
    }
    auto* effect = go->GetOrAddComponent<CollectEffectAnim>();
    effect->ShowOneCellCollect(startPos, endPos, imageIndex, std::move(callback));
    return effect;
}

void CollectEffectAnim::SetBurnValue(float value) {
    if (material) material->SetFloat("_Burn_Value_1", value);
}

void CollectEffectAnim::BindImages() {
    FindObjs();
    if (!_burnImage) return;
    const auto& shared = _burnImage->GetMaterial();
    material = shared ? shared->Copy() : std::make_shared<engine::Material>("Burn");
    _burnImage->SetMaterial(material);
    SetBurnValue(0.0f);
}

void CollectEffectAnim::ShowPictures(int imageIndex) {
    const std::string number = std::to_string(imageIndex);
    if (_burnImage) _burnImage->SetSprite(SpriteList::FindFirst(startSprites, startHead + number));
    if (_smallImage) {
        _smallImage->SetSprite(SpriteList::FindFirst(staySprites, stayHead + number));
        _smallImage->gameObject()->SetActive(false);
    }
}

void CollectEffectAnim::ShowOneCellCollect(engine::Vector2 startPos, engine::Vector2 endPos, int imageIndex, OnCollected callback) {
    BindImages();
    transform().SetLocalPosition({0, 0});
    ShowPictures(imageIndex);
    if (!_burnImage || !_smallImage) {
        engine::Log::Error("CollectEffectAnim: the overlay lacks its pictures; the effect ends at once");
        callback("");
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::RectTransform& large = _burnImage->transform();
    large.SetPosition(startPos);
    const engine::Vector2 layoutScale = large.LocalScale();
    large.SetLocalScale({0, 0});
    engine::Sequence pop = Tweens::NewSequence(this);
    pop.Append(Tweens::Scale(&large, layoutScale, kPopInSeconds));
    pop.AppendCallback([this, endPos, callback = std::move(callback)] {
        MoveToCentre();
        Tweens::MoveLocal(&_burnImage->transform(), {0, 0}, kToCentreSeconds).OnComplete([this, endPos, callback] {
            _smallImage->gameObject()->SetActive(true);
            ShowFogEffect([this, endPos, callback] { FlyToTarget(endPos, callback); }, 1.0f);
        });
    });
}

// The pulse that runs beside the move to the centre.
void CollectEffectAnim::MoveToCentre() {
    engine::RectTransform& large = _burnImage->transform();
    engine::Sequence pulse = Tweens::NewSequence(this);
    pulse.Append(Tweens::Scale(&large, 1.5f, kPulseUpSeconds));
    pulse.Append(Tweens::Scale(&large, 1.0f, kPulseDownSeconds));
}

void CollectEffectAnim::ShowFogEffect(std::function<void()> onOverShowEvent, float time) {
    tweenLerp = Tweens::Value(this, 0.0f, 1.0f, kBurnSeconds, [this](float v) { SetBurnValue(v); });
    if (onOverShowEvent) tweenLerp.OnComplete(std::move(onOverShowEvent));
    if (_burnImage) Tweens::Scale(&_burnImage->transform(), 1.2f, time);
}

void CollectEffectAnim::FlyToTarget(engine::Vector2 endPos, OnCollected callback) {
    Tweens::Move(&_smallImage->transform(), endPos, kFlySeconds).OnComplete([this, callback = std::move(callback)] {
        callback(_smallImage->Sprite());
        engine::Object::Destroy(gameObject());
    });
}

}  // namespace screens
