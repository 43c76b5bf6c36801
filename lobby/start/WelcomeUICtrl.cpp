/*
 * Asks for acceptance of the terms once and reports back through a callback. Show calls back at
 * once if acceptance is already stored; otherwise it puts up the overlay and keeps the callback.
 * Accepting stores the answer, plays the opening animation backwards and, after a short wait,
 * FinishAccept runs the callback and destroys the overlay. The callback is only ever given true:
 * the close button quits the game without running it.
 */
#include "lobby/start/WelcomeUICtrl.h"

#include "engine/Application.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/PageAddresses.h"
#include "lobby/start/AnimationExtent.h"
#include "services/SDKManager.h"

namespace lobby {
namespace {
// Changing this key would lose the stored answers, and players who had accepted would be asked
// again.
constexpr const char* kAcceptKey = "isAcceptPrivateKey";
constexpr float kLeaveSeconds = 0.5f;

// A missing node and a node without a button both give null and a log line, so callers test the
// result and the overlay works with the buttons it has.
engine::Button* ButtonAt(engine::GameObject& root, const char* path) {
    engine::GameObject* node = root.Find(path);
    engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) engine::Log::Error(std::string("WelcomeUI: no button at ") + path);
    return button;
}
}  // namespace

std::string WelcomeUICtrl::TermHttpUrl() { return framework::PageAddresses::Get().termsPage; }

std::string WelcomeUICtrl::PolicyHttpUrl() { return framework::PageAddresses::Get().privacyPage; }

// A key that was never written reads as 0, which counts as not accepted.
bool WelcomeUICtrl::isAcceptPrivate() { return engine::PlayerPrefs::GetInt(kAcceptKey, 0) == 1; }

void WelcomeUICtrl::SetIsAcceptPrivate(bool accepted) { engine::PlayerPrefs::SetInt(kAcceptKey, accepted ? 1 : 0); }

// The callback may run before this returns or much later, so the caller must have its state ready
// first and must not rely on either timing.
void WelcomeUICtrl::Show(engine::GameObject* tfParent, std::function<void(bool)> callback) {
    if (isAcceptPrivate()) {
        if (callback) callback(true);
        return;
    }
    engine::GameObject* overlay = engine::Layout::Instantiate(resPath, tfParent);
    WelcomeUICtrl* ctrl = overlay ? overlay->GetOrAddComponent<WelcomeUICtrl>() : nullptr;
    if (!ctrl) {
        // Without the overlay the terms cannot be asked: the bar would never start.
        engine::Log::Error("The terms overlay " + resPath + " is missing; loading goes on without it");
        if (callback) callback(true);
        return;
    }
    ctrl->_onfinish = std::move(callback);
}

void WelcomeUICtrl::Start() {
    engine::GameObject& root = *gameObject();
    _content = root.Find("Content");
    _acceptButton = ButtonAt(root, "Content/Accept");
    _termsButton = ButtonAt(root, "Content/Terms");
    _privacyPolicy = ButtonAt(root, "Content/privacy");
    _closeUI = ButtonAt(root, "Content/Close");
    using engine::Delegate;
    // The handlers are bound to this object in Start, so the buttons do nothing before it has run.
    if (_acceptButton) _acceptButton->onClick += Delegate<void()>::Bind(this, &WelcomeUICtrl::OnClickAccept);
    if (_termsButton) _termsButton->onClick += Delegate<void()>::Bind(this, &WelcomeUICtrl::OnClickTerms);
    if (_privacyPolicy) _privacyPolicy->onClick += Delegate<void()>::Bind(this, &WelcomeUICtrl::OnClickPrivacy);
    if (_closeUI) _closeUI->onClick += Delegate<void()>::Bind(this, &WelcomeUICtrl::OnCloseUI);
    WelcomeUI::AnimationExtent::OrderPlay(_content ? _content->GetComponent<engine::Animation>() : nullptr);
}

void WelcomeUICtrl::OnClickAccept() {
    // The overlay stays up for half a second after the tap; without this flag another tap would
    // restart the animation and schedule FinishAccept again.
    if (accepted_) return;
    accepted_ = true;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    WelcomeUI::AnimationExtent::ReserverPlay(_content ? _content->GetComponent<engine::Animation>() : nullptr);
    // Stored at the tap, before the wait, so the answer does not depend on FinishAccept being
    // reached.
    SetIsAcceptPrivate(true);
    framework::SchudleManger::Instance()->Schudle(this, [this] { FinishAccept(); }, kLeaveSeconds);
}

void WelcomeUICtrl::FinishAccept() {
    // Moved out and cleared before the call, so the callback cannot be run a second time through
    // the member.
    const std::function<void(bool)> finished = std::move(_onfinish);
    _onfinish = nullptr;
    if (finished) finished(true);
    // Comes last because the overlay node that carries this component goes with it.
    engine::Object::Destroy(gameObject());
}

void WelcomeUICtrl::OnClickTerms() { engine::Application::OpenURL(TermHttpUrl()); }

void WelcomeUICtrl::OnClickPrivacy() { engine::Application::OpenURL(PolicyHttpUrl()); }

void WelcomeUICtrl::OnCloseUI() { services::SDKManager::Instance()->QuitGame(); }

}  // namespace lobby
