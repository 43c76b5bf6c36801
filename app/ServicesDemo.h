#pragma once
// Developer scene "services": buttons that buy goods 3 (260 chips) and 10 (rocket), watch a
// rewarded video (2 chips) and show an interstitial through the game's facades, so the desktop
// store and ad network can be tried by mouse before the screens that use them exist. The
// variants "services-buy", "services-video" and "services-interstitial" press their button
// by themselves three seconds after the start (screenshots, soak runs; "services-buy" also
// presses Buy in the store's dialog a second later, so a headless run completes a purchase);
// "services-earn" shows the earn-chips panel over the scene. Every status shown and the chips
// balance are also logged.
#include <string>

#include "engine/Component.h"

namespace app {

class ServicesDemo : public engine::Component {
public:
    static constexpr const char* kLayout = "DevScenes/ServicesDemo";
    // Whether `scene` names this developer scene (or one of its variants).
    static bool Names(const std::string& scene);
    // Builds the scene's view in the active scene; `scene` chooses the variant.
    static void Show(const std::string& scene);

    void OnBuyChips();
    void OnBuyRocket();
    void OnWatchVideo();
    void OnInterstitial();

protected:
    void Start() override;
    void Update() override;

private:
    void SetStatus(const std::string& text);
    void ShowChips();
    void ConfirmInStore();
    std::string autoPress_;
    float autoTimer_ = 3.0f;
};

}  // namespace app
