/*
 * Asks the player whether to take the tour and passes the answer to the guide manager. Both
 * buttons go through the same one-time guard, so a quick Yes and No cannot both count, and both
 * end in Close, which plays the animation and schedules the destruction.
 */
#include "lobby/tutorial/GuideNPCHintUI.h"

#include "engine/anim/Animation.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "lobby/start/AnimationExtent.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

void GuideNPCHintUI::Start() {
    // A missing node or button component is skipped, and the other button still gets its handler.
    if (engine::GameObject* yes = gameObject()->FindDescendant("Yes"))
        if (auto* button = yes->GetComponent<engine::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind(this, &GuideNPCHintUI::OnClickYse));
    if (engine::GameObject* no = gameObject()->FindDescendant("No"))
        if (auto* button = no->GetComponent<engine::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind(this, &GuideNPCHintUI::OnClickNo));
    WelcomeUI::AnimationExtent::ReserverPlay(ViewAnimation());
}

bool GuideNPCHintUI::TakeTap() {
    if (!onceClickJustWaitSolvtion) return false;
    onceClickJustWaitSolvtion = false;
    return true;
}

void GuideNPCHintUI::OnClickYse() {
    if (!TakeTap()) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // Stores step 1 and opens the card highlight right away, while this view is still closing.
    GuideManager::Instance()->EndGuideStepBackID(0);
    Close();
}

void GuideNPCHintUI::OnClickNo() {
    if (!TakeTap()) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // Stores step 5 and the ban, so the summary's tour can still follow.
    GuideManager::Instance()->EndGuideStepBackID(-1);
    Close();
}

void GuideNPCHintUI::Close() {
    WelcomeUI::AnimationExtent::OrderPlay(ViewAnimation());
    framework::SchudleManger::Instance()->Schudle(
        this, [view = engine::MakeRef(gameObject())] {
            // The view may already be gone when the delay ends, hence the reference.
            if (engine::GameObject* go = view.Get()) engine::Object::Destroy(go);
        },
        kCloseSeconds);
}

engine::Animation* GuideNPCHintUI::ViewAnimation() const { return gameObject()->GetComponent<engine::Animation>(); }

}  // namespace lobby
