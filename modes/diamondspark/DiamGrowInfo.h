#pragma once
// One column counter under a Diamonds Park card. A diamond daubed in its column flies in from
// the cell: it grows on the cell (0.48 s), then moves to its slot (0.88 s). The first one shows
// as a small diamond ("1/2"); the second merges with it (0.68 s) into the big diamond with its
// glow ("2/2"), which wins the card. A full counter takes no more diamonds.
#include <functional>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "modes/diamondspark/DiamGrowInfoCtrl_Base.h"

namespace modes {

class DiamGrowInfo : public DiamGrowInfoCtrl_Base {
public:
    static constexpr int kFull = 2;
    static constexpr float kGrowSeconds = 0.48f;
    static constexpr float kFlySeconds = 0.88f;
    static constexpr float kMergeSeconds = 0.68f;

    // Binds the children; hides the glow, the big and both small diamonds and the merge effect;
    // shows "0/2" with no diamond counted.
    void Init();
    int DiamCount() const { return diamCount; }

    // A diamond leaves a daubed cell at `position` (world); overFly runs once it is counted, or
    // at once when the counter is already full.
    void OnGetOneDiam(engine::Vector2 position, std::function<void()> overFly);
    // Counts an arrived diamond and shows it; overFly runs when the count is shown.
    void OnGetNewDiamAnim(std::function<void()> overFly);

private:
    engine::Coroutine MergeDiamonds(std::function<void()> overFly);
    void ShowCount();

    int diamCount = 0;
};

}  // namespace modes
