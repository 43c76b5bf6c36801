#pragma once
// The Find Export view on a card: open-ground tiles that grow in on daubed cells, the arrows
// that show a found way one after the other, and the lost cover. Tiles and arrows stay until
// the card view goes.
#include <functional>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "modes/findexport/FindExportModeUICtrl_Base.h"

namespace modes {

class FindExportModeUI : public FindExportModeUICtrl_Base {
public:
    static constexpr float kTileGrowSeconds = 0.58f;
    static constexpr float kArrowInSeconds = 0.35f;
    static constexpr float kArrowStep = 0.25f;
    static constexpr float kArrowsDoneWait = 0.5f;
    // Positions closer than this along an axis count as one row or column.
    static constexpr float kSameLine = 0.02f;

    // Binds the children and hides the templates and the lost cover.
    void Init();
    // A new open-ground tile at a world position.
    void CreatCellImage(engine::Vector2 worldPos);
    // A new hidden arrow under "ArrowPos".
    engine::Image* GetArrow();
    // One arrow per step of the path (on every point but the last, turned towards the next),
    // shown in order; `shown` runs when the last one is in.
    void ShowArrow(const std::vector<engine::Vector2>& positions, std::function<void()> shown);
    // Places an arrow at `current` and turns it towards `next`.
    static void SetArrowInfo(engine::Image* arrow, engine::Vector2 current, engine::Vector2 next);
    void ShowLost();

private:
    engine::Coroutine OrderShowArrowImage(std::vector<engine::Ref<engine::Image>> arrows, std::function<void()> shown);
};

}  // namespace modes
