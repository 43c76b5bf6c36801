#pragma once
// What the bet screen and the tips demo ask of subsystems built above them (the lobby's top bar
// and shop, the first-run tutorial). Each subsystem fills its hooks when it registers; the hooks
// are held per engine. Until they are filled the screen stays usable: it shows its own small bar
// (back button and chips), the shop is pushed by its panel type (nothing opens while its layout
// is missing), there is no tutorial (its step counts as finished), and the once-only panel keys
// are kept in the preference store.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace screens {

struct BetScreenHooks {
    // Loads the top bar with a back button into `parent`; `onBack` runs when it is tapped.
    // Returns the rectangle of the bar's chips counter (where the stake flies from), or null.
    std::function<engine::RectTransform*(engine::GameObject* parent, std::function<void()> onBack)> LoadTopBar;
    // The shop on its chips tab, with no close callback.
    std::function<void()> OpenChipsShop;
    // The stored tutorial step (7 = finished).
    std::function<int()> GuideIndex;
    // Starts a tutorial step when the tutorial offers it.
    std::function<void(int step)> StartGuideStep;
    // True on the first call ever for `key` (the key is then set).
    std::function<bool(const std::string& key)> HadPanelGuideKey;
    // The close-hint overlay on `target`; `onTap` runs once when the highlight is tapped.
    std::function<void(engine::RectTransform* target, std::function<void()> onTap, bool showPowerArrow)> ShowCloseHint;

    // The hooks of the running engine.
    static BetScreenHooks& Get();

    // The calls with their defaults applied.
    static engine::RectTransform* CallLoadTopBar(engine::GameObject* parent, std::function<void()> onBack);
    static void CallOpenChipsShop();
    static int CallGuideIndex();
    static void CallStartGuideStep(int step);
    static bool CallHadPanelGuideKey(const std::string& key);
    static void CallShowCloseHint(engine::RectTransform* target, std::function<void()> onTap, bool showPowerArrow);
};

}  // namespace screens
