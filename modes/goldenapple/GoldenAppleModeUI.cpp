/*
 * Shows a tree that grows one stage with each watering. GetKettle numbers the watering, flies a
 * kettle from the cell to the watering place and then has StartWatering launch the DoWatering
 * coroutine, which plays the animation, fades to the next stage picture and reports back. The
 * number is taken from `id` at the start and passed along as currentId, so waterings that overlap
 * keep their own stages. Init must run first: it binds the nodes, resets the count and shows stage
 * 0.
 */
#include "modes/goldenapple/GoldenAppleModeUI.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

// Both keys are optional, and a missing one leaves its member alone. A growTreeOrder that is not a
// list empties the stages with a warning; inside a list, entries that are not strings are skipped
// and reading stops at kMaxStages.
void GoldenAppleModeUI::ApplyProperties(const nlohmann::json& properties) {
    GoldenAppleModeUICtrl_Base::ApplyProperties(properties);
    if (!properties.is_object()) return;
    if (auto it = properties.find("growTreeOrder"); it != properties.end()) {
        growTreeOrder.clear();
        if (!it->is_array()) engine::Log::Warning("GoldenAppleModeUI: \"growTreeOrder\" is not a list of sprites");
        else
            for (const auto& entry : *it) {
                if (growTreeOrder.size() >= kMaxStages) break;
                if (entry.is_string()) growTreeOrder.push_back(entry.get<std::string>());
            }
    }
    if (auto it = properties.find("MaxId"); it != properties.end()) {
        // Compared as int64_t before the narrowing to int, so a huge number is refused instead of
        // being cut down into the range. The limit is one below kMaxStages because the tree before
        // its first watering needs a picture too.
        if (it->is_number_integer() && it->get<int64_t>() >= 1 && it->get<int64_t>() < static_cast<int64_t>(kMaxStages))
            MaxId = it->get<int>();
        else
            engine::Log::Warning("GoldenAppleModeUI: \"MaxId\" must be a whole number from 1 to " +
                                 std::to_string(kMaxStages - 1) + "; keeping " + std::to_string(MaxId));
    }
}

void GoldenAppleModeUI::Init() {
    FindObjs();
    id = 0;
    fadeChangeAnim = _fadeChangeAnim ? _fadeChangeAnim->GetComponent<screens::FadeChangeAnim>() : nullptr;
    if (screens::FadeChangeAnim* fade = fadeChangeAnim.Get()) fade->Init();
    if (_kettleIcon) UT_Helper::SetActive(_kettleIcon->gameObject(), false);
    wateringArmature = _wateringArmature ? _wateringArmature->GetComponent<engine::ArmatureComponent>() : nullptr;
    UT_Helper::SetActive(_wateringArmature, false);
    // Stage 0 plus one picture per watering: a MaxId of 4 needs five. Too few is only worth a
    // warning, since StagePicture repeats the last one.
    if (growTreeOrder.size() < static_cast<size_t>(MaxId) + 1)
        engine::Log::Warning(gameObject()->Name() + ": the tree has " + std::to_string(growTreeOrder.size()) +
                             " stage pictures for " + std::to_string(MaxId) + " waterings");
    shownStage_ = StagePicture(0);
    if (screens::FadeChangeAnim* fade = fadeChangeAnim.Get()) fade->ShowStartSp(shownStage_);
}

// With five pictures, stage 6 gives the last one and stage -1 the first. The empty list has to be
// handled beforehand, because std::clamp is undefined when its upper bound (-1 here) lies below
// the lower.
const std::string& GoldenAppleModeUI::StagePicture(int stage) const {
    static const std::string none;
    if (growTreeOrder.empty()) return none;
    return growTreeOrder[static_cast<size_t>(std::clamp(stage, 0, static_cast<int>(growTreeOrder.size()) - 1))];
}

engine::Image* GoldenAppleModeUI::GetNewKettle() {
    if (!_kettleIcon || !_kettlePos) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_kettleIcon->gameObject(), _kettlePos, false);
    return copy->GetComponent<engine::Image>();
}

// Each watering plays on its own copy beside the template, so a new one does not restart an
// animation still running.
engine::ArmatureComponent* GoldenAppleModeUI::GetAnim() {
    engine::ArmatureComponent* tmpl = wateringArmature.Get();
    if (!tmpl) return nullptr;
    engine::GameObject* copy =
        engine::GameObject::Instantiate(*tmpl->gameObject(), tmpl->gameObject()->Parent(), false);
    return copy->GetComponent<engine::ArmatureComponent>();
}

// Returns the watering's number at once; overWateringAnim follows when the tree has changed. Once
// `id` has reached MaxId, nothing is started and the callback does not run.
int GoldenAppleModeUI::GetKettle(core::LC_Cell* lC_Cell, OverWateringAnim overWateringAnim) {
    if (id >= MaxId) return 4;
    const int currentId = ++id;
    engine::Image* kettle = GetNewKettle();
    // When a part needed for the flight is missing, the watering still runs. It has already been
    // counted, and the caller still waits for its callback.
    if (!kettle || !lC_Cell || !_wateringTf) {
        if (kettle) engine::Object::Destroy(kettle->gameObject());
        StartWatering(currentId, std::move(overWateringAnim));
        return currentId;
    }
    engine::RectTransform* rect = &kettle->gameObject()->Rect();
    kettle->gameObject()->SetActive(true);
    rect->SetPosition(lC_Cell->transform().Position());
    engine::Ref<GoldenAppleModeUI> self = this;
    engine::Ref<engine::GameObject> flying = kettle->gameObject();
    // The kettle first grows on the cell, then flies; it is destroyed on arrival, before the
    // watering animation appears.
    engine::Tweens::NewSequence(this)
        .Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.0f}, kKettleGrowSeconds)
                    .From(engine::Vector2{0.0f, 0.0f})
                    .SetEase(engine::Ease::OutBounce))
        .Append(engine::Tweens::MoveIn(rect, &transform(), _wateringTf->Position(), kKettleFlySeconds))
        .OnComplete([self, flying, currentId, overWateringAnim] {
            if (engine::GameObject* go = flying.Get()) engine::Object::Destroy(go);
            if (GoldenAppleModeUI* view = self.Get()) view->StartWatering(currentId, overWateringAnim);
        });
    return currentId;
}

// DoWatering takes its arguments by value, so the coroutine keeps its own copies after this lambda
// and its captures are gone.
void GoldenAppleModeUI::StartWatering(int currentId, OverWateringAnim overWateringAnim) {
    StartCoroutine([this, currentId, overWateringAnim]() -> engine::Coroutine {
        return DoWatering(currentId, overWateringAnim);
    });
}

engine::Coroutine GoldenAppleModeUI::DoWatering(int currentId, OverWateringAnim overWateringAnim) {
    engine::ArmatureComponent* made = GetAnim();
    engine::Ref<engine::ArmatureComponent> copy = made;
    engine::Ref<engine::GameObject> copyObject = made ? made->gameObject() : nullptr;
    co_await engine::WaitForEndOfFrame{};
    float duration = 0.0f;
    // The copy may have been destroyed during the wait for the frame's end, so it is looked up
    // again through its Ref.
    if (engine::ArmatureComponent* watering = copy.Get()) {
        watering->gameObject()->SetActive(true);
        watering->Play(kWateringAnimation, 1);
        duration = watering->Duration(kWateringAnimation);
    }
    // Both delays count from the start of the animation and run beside the coroutine. The sound
    // comes kSoundLead before the animation's end, or at once when the animation is shorter than
    // that or missing; the copy goes kCopyLinger after the end.
    if (auto* scheduler = framework::SchudleManger::Instance()) {
        scheduler->Schudle(this, [] {
            if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::appletree_water);
        }, std::max(0.0f, duration - kSoundLead));
        scheduler->Schudle(this, [copyObject] {
            if (engine::GameObject* go = copyObject.Get()) engine::Object::Destroy(go);
        }, duration + kCopyLinger);
    }
    // A fixed wait, independent of `duration`, so the tree also grows when there is no armature to
    // play.
    co_await engine::WaitForSeconds{kWateringSeconds};
    shownStage_ = StagePicture(currentId);
    // The fade starts from the stage before this watering: number 1 goes from picture 0 to picture
    // 1.
    if (screens::FadeChangeAnim* fade = fadeChangeAnim.Get()) fade->DoFadeChange(StagePicture(currentId - 1), shownStage_);
    co_await engine::WaitForSeconds{kFadeSeconds};
    // Called after the fade's wait, so whatever the caller does next follows the tree's change.
    if (overWateringAnim) overWateringAnim(currentId);
}

}  // namespace modes
