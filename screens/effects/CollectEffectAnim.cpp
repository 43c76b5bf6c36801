/*
 * Plays the collect overlay as one sequence of tweens over a large and a small picture. The static
 * call opens the overlay and hands over to the member call, which binds the nodes, picks the
 * sprites and builds the time line. The burn is made by MakeFogTweens, which ShowFogEffect also
 * uses to play it alone.
 */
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

// Has to run before the pictures are used, since it looks up the nodes. The burn value is set on a
// private copy of the material, starting at 0 so that the large picture is whole.
void CollectEffectAnim::BindImages() {
    FindObjs();
    if (!_burnImage) return;
    const auto& shared = _burnImage->GetMaterial();
    material = shared ? shared->Copy() : std::make_shared<engine::Material>("Burn");
    _burnImage->SetMaterial(material);
    SetBurnValue(0.0f);
}

// Index 3 looks for "collection_3" and "collectionSmall_3" with the default heads. The small
// picture stays hidden until the large one reaches the centre.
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
        // The caller still gets its callback, with an empty sprite name, so it is not left waiting
        // for an effect that cannot play.
        callback("");
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::RectTransform& large = _burnImage->transform();
    large.SetPosition(startPos);
    // The layout's scale must be read before the next line sets it to zero, as it is the target of
    // the pop-in.
    const engine::Vector2 layoutScale = large.LocalScale();
    large.SetLocalScale({0, 0});
    // One time line, so that the steps follow each other exactly whatever the frame length.
    constexpr float kAtCentre = kPopInSeconds + kToCentreSeconds;
    engine::Sequence effect = Tweens::NewSequence(this);
    effect.Append(Tweens::Scale(&large, layoutScale, kPopInSeconds));
    effect.Append(Tweens::MoveLocal(&large, {0, 0}, kToCentreSeconds));
    // Insert takes a time from the start of the sequence, so the pulse runs beside the move: it
    // grows from 0.48 s to 1.08 s and shrinks until 1.38 s, while the move ends at 1.28 s.
    effect.Insert(kPopInSeconds, Tweens::Scale(&large, 1.5f, kPulseUpSeconds));
    effect.Insert(kPopInSeconds + kPulseUpSeconds, Tweens::Scale(&large, 1.0f, kPulseDownSeconds));
    effect.InsertCallback(kAtCentre, [this] { _smallImage->gameObject()->SetActive(true); });
    const FogTweens fog = MakeFogTweens(1.0f);
    effect.Insert(kAtCentre, fog.burn);
    effect.Insert(kAtCentre, fog.grow);
    // The flight waits for the burn to finish: 1.28 + 0.8 = 2.08 s, and 0.5 s more ends it at 2.58
    // s.
    effect.Insert(kAtCentre + kBurnSeconds, Tweens::Move(&_smallImage->transform(), endPos, kFlySeconds));
    effect.OnComplete([this, callback = std::move(callback)] {
        // The sprite is read and passed on before the overlay that owns the picture is destroyed.
        callback(_smallImage->Sprite());
        engine::Object::Destroy(gameObject());
    });
}

CollectEffectAnim::FogTweens CollectEffectAnim::MakeFogTweens(float time) {
    FogTweens fog;
    fog.burn = Tweens::Value(this, 0.0f, 1.0f, kBurnSeconds, [this](float v) { SetBurnValue(v); });
    // Kept so that ShowFogEffect can attach its completion to the burn.
    tweenLerp = fog.burn;
    if (_burnImage) fog.grow = Tweens::Scale(&_burnImage->transform(), 1.2f, time);
    return fog;
}

void CollectEffectAnim::ShowFogEffect(std::function<void()> onOverShowEvent, float time) {
    MakeFogTweens(time);
    // The completion hangs on the burn and not on the scaling: with a time of 2 s the event still
    // comes after 0.8 s.
    if (onOverShowEvent) tweenLerp.OnComplete(std::move(onOverShowEvent));
}

}  // namespace screens
