#pragma once
// Developer scenes of the in-game popups and panels, to look at and screenshot each one over a
// plain UI root with the managers started (no loading screen, no lobby):
//   chips-popup[:KIND:AMOUNT]  the reward popup (kind 0 coins, else chips; default chips 1500),
//                              opened once: it books its chips into the data folder's record
//   golden-egg                 the golden-egg screen
//   collect-effect[:INDEX]     the collect effect, repeated every 3 s (picture INDEX, default 1)
//   collect-tip                the collect-item tip panel
//   powerup-draw[:BAGS[:vip]]  the power-up draw panel, drawing BAGS bags by itself (default 0),
//                              with developer buttons that draw a standard or a VIP bag
// The other popups open again a moment after they close, so the scene can be tried by mouse.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Engine;
}

namespace screens {

class InGameScenes : public engine::Component {
public:
    // Loads the scene named by the text of --scene ("name" or "name:options"); false, with
    // `error` set, for options it does not understand.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // Whether the name before the first ':' of `scene` is one of these scenes.
    static bool Names(const std::string& scene);
    // Checks the options; false with `error` set when they are not understood.
    static bool ParseOptions(const std::string& scene, std::string& error);
    // Builds the scene in the active scene.
    static void Build(const std::string& scene);

    std::string scene;

protected:
    void Start() override;
    void Update() override;

private:
    void OpenChipsPopup();
    void ShowCollectEffect();
    void OpenPowerupPanel();
    void AddDeveloperButtons();
    void DrawBag(bool vip);
    void DrawStandard() { DrawBag(false); }
    void DrawVip() { DrawBag(true); }
    void PressBack();

    std::string name_;
    std::vector<std::string> options_;
    float timer_ = 0.0f;
    int bagsToDraw_ = 0;
    bool vipBags_ = false;
    bool chipsShown_ = false;
};

}  // namespace screens
