/*
 * Plays the column fires and the rocket launch of a card. Init has to run first, since it binds
 * the nodes and fills the map through which the fires are reached. Daubs make a fire visible and
 * larger, and both launches end in PlayFireworks, one of them after a tween along the fuse. The
 * caller learns the length of the show through its callback and times its own follow-up by it.
 */
#include "modes/fireworkscity/FireworksCityOption.h"

#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void FireworksCityOption::Init() {
    FindObjs();
    rocket_IC = Rocket_IC(NodeOf(_rocket));
    fireworksArmature = _fireworksArmature ? _fireworksArmature->gameObject()->GetComponentInChildren<engine::ArmatureComponent>(true)
                                           : nullptr;
    UT_Helper::SetActive(NodeOf(fireworksArmature.Get()), false);
    UT_Helper::SetActive(NodeOf(_cellExplosion), false);
    screens::FireParticleEx* fires[kColumns] = {_fireworksEffect_0, _fireworksEffect_1, _fireworksEffect_2,
                                                _fireworksEffect_3, _fireworksEffect_4};
    dictOfFireEffect.clear();
    for (int col = 0; col < kColumns; ++col) {
        dictOfFireEffect[col] = fires[col];
        UT_Helper::SetActive(NodeOf(fires[col]), false);
    }
    selfId.fill(0);
}

screens::FireParticleEx* FireworksCityOption::Fire(int col) const {
    const auto it = dictOfFireEffect.find(col);
    return it != dictOfFireEffect.end() ? it->second.Get() : nullptr;
}

void FireworksCityOption::DownTheFire(int col) {
    if (col < 0 || col >= kColumns) return;
    // The daub is counted even when the column has no fire node to show.
    ++selfId[static_cast<size_t>(col)];
    screens::FireParticleEx* fire = Fire(col);
    if (!fire) return;
    UT_Helper::SetActive(fire->gameObject(), true);
    // Growth stops at the cap: a growIndex of 4 becomes 5 and the fire is resized, while a further
    // daub leaves it at 5.
    if (fire->growIndex < kMaxGrow) {
        ++fire->growIndex;
        fire->RefrenParticalSize();
    }
}

engine::GameObject* FireworksCityOption::ShowCellExplosion(engine::Vector2 worldPos) {
    engine::GameObject* burst = NodeOf(_cellExplosion);
    if (!burst) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*burst, burst->Parent(), false);
    copy->Rect().SetPosition(worldPos);
    copy->SetActive(true);
    return copy;
}

void FireworksCityOption::HideFires(int except) {
    // With the default of -1 no column matches, so all five fires are hidden.
    for (int col = 0; col < kColumns; ++col)
        if (col != except) UT_Helper::SetActive(NodeOf(Fire(col)), false);
}

void FireworksCityOption::StartFireAndPlayRocket(int fireTag, AfterLaunch action) {
    HideFires(fireTag);
    screens::FireParticleEx* fire = Fire(fireTag);
    // With no fire to move or no point to move it to, the launch skips the fuse, so the caller
    // still gets its callback.
    if (!fire || !rocket_IC.fusePos5) {
        PlayFireworks(action);
        return;
    }
    fire->CloseRig();
    // The tween may outlast the view, so the callback goes through a Ref and does nothing if the
    // view is gone.
    engine::Ref<FireworksCityOption> self = this;
    engine::Tweens::MoveIn(&fire->gameObject()->Rect(), &transform(), rocket_IC.fusePos5->Position(), kFuseSeconds)
        .OnComplete([self, action] {
            if (FireworksCityOption* view = self.Get()) view->PlayFireworks(action);
        });
}

void FireworksCityOption::StartFireAndPlayRocket(AfterLaunch action) { PlayFireworks(action); }

void FireworksCityOption::PlayFireworks(const AfterLaunch& action) {
    UT_Helper::SetActive(rocket_IC.self, false);
    HideFires();
    // Stays 0 without an animation, in which case the callback is still called and the caller's
    // follow-up is due at once.
    float t = 0.0f;
    if (engine::ArmatureComponent* show = fireworksArmature.Get()) {
        UT_Helper::SetActive(show->gameObject(), true);
        show->Play(kAnimation, 1);
        t = show->Duration(kAnimation);
    }
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::fire_launch);
    engine::Ref<engine::ArmatureComponent> shown = fireworksArmature;
    // The armature is hidden again after its single play; the task holds a Ref to it and not the
    // raw pointer.
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [shown] { UT_Helper::SetActive(NodeOf(shown.Get()), false); }, t);
    if (action) action(t);
}

}  // namespace modes
