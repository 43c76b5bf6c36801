#pragma once
// The first-run terms and privacy overlay ("CommonTools/WelcomeUI"), placed over the loading
// screen until the player accepts. It is a plain component of its layout, not a managed panel.
// Accept stores the acceptance (preference "isAcceptPrivateKey" = 1, not flushed here: the next
// flush of the store, at the latest on quit, keeps it), plays the content's clip backwards and,
// 0.5 s later, reports true and removes the overlay. Terms and Privacy open the configured pages
// with the desktop's link opener; Close quits the game.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}

namespace lobby {

class WelcomeUICtrl : public engine::Component {
public:
    static inline const std::string resPath = "CommonTools/WelcomeUI";

    engine::GameObject* _content = nullptr;
    engine::Button* _acceptButton = nullptr;
    engine::Button* _termsButton = nullptr;
    engine::Button* _privacyPolicy = nullptr;
    engine::Button* _closeUI = nullptr;
    std::function<void(bool)> _onfinish;

    // The terms and privacy page addresses (settings "pages.termsPage" and "pages.privacyPage").
    static std::string TermHttpUrl();
    static std::string PolicyHttpUrl();

    // True when the stored acceptance is 1. Setting stores 1 or 0 without flushing.
    static bool isAcceptPrivate();
    static void SetIsAcceptPrivate(bool accepted);

    // Accepted before: callback(true) at once. Otherwise places the overlay under tfParent and
    // keeps the callback for the acceptance.
    static void Show(engine::GameObject* tfParent, std::function<void(bool)> callback);

    void OnClickAccept();
    void OnClickTerms();
    void OnClickPrivacy();
    void OnCloseUI();

protected:
    void Start() override;

private:
    void FinishAccept();
    bool accepted_ = false;  // a second tap while the overlay leaves does nothing
};

}  // namespace lobby
