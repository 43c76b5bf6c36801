#pragma once
// What the play screen asks of subsystems built above it (the settings popup, the shop, the
// goose side game, the first-run tutorial, the lobby). Each subsystem fills its hooks when it
// registers; the hooks are held per engine. Until they are filled the round stays playable: no
// popup opens, a close callback runs at once, goose stocks are not kept, there is no tutorial
// (so nothing the tutorial holds back is held back).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "data/ObjectType.h"

namespace engine {
class RectTransform;
}

namespace screens {

// The tutorial's in-round steps (step 3: tap the highlighted cells; step 4: the end-of-game hint).
class IRoundGuide {
public:
    virtual ~IRoundGuide() = default;
    // The stored tutorial step (7 = finished).
    virtual int GuideIndex() const = 0;
    // Opens the cell-hint overlay of step 3; false when the tutorial does not offer it.
    virtual bool OpenCellHint() = 0;
    virtual void ShowCellHint(bool shown) = 0;
    // Highlights the cell; onTap runs once when the highlight is tapped.
    virtual void StartCellHint(engine::RectTransform* cell, std::function<void()> onTap) = 0;
    // Ends step 3 (the stored step becomes 4) and removes the overlay.
    virtual void EndCellHint() = 0;
    // Opens the end-of-game step 4; onConfirm runs when the player confirms. False when not offered.
    virtual bool StartEndGameHint(std::function<void()> onConfirm) = 0;
};

struct PlayScreenHooks {
    // The settings popup opened from the round (its return button leaves to the lobby).
    std::function<void()> OpenSettingsInRound;
    // The shop on its power-up tab; onClosed runs when it closes.
    std::function<void(std::function<void()> onClosed)> OpenPowerUpShop;
    // The found-item popup for a goose egg; onClosed runs when it closes.
    std::function<void(data::ObjectType kind, std::function<void()> onClosed)> OpenGooseEggPanel;
    // The goose side game: a found egg becomes a goose; daubed food raises the stocks.
    std::function<void()> OnEggFound;
    std::function<void()> AddSun;
    std::function<void()> AddGrass;
    // True once the goose has hatched (its food is grass, else sun).
    std::function<bool()> GoosePastEgg;
    // Members the round bot adds to each round's report line (the goose and its stocks).
    std::function<nlohmann::ordered_json()> RoundReportExtras;
    // The lobby, pushed by the screen's end-game path.
    std::function<void()> OpenLobby;
    // Back to the screen that opened the round, when the round cannot start (unset: the lobby).
    std::function<void()> ReturnToOpener;
    // The tutorial, or null when no tutorial is built.
    std::shared_ptr<IRoundGuide> guide;

    // The hooks of the running engine.
    static PlayScreenHooks& Get();
};

}  // namespace screens
