#pragma once
// The chest-box widget: a swinging box with its price ("x" + boxes) or the empty state, and its
// opening, which lays out one random reward row per box (4 to 6 of one kind or 200 to 600 of the
// other) and then calls back. Nothing is credited to the record; no screen of the game shows the
// widget today.
#include <functional>

#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "modes/openchest/BoxCtrl_Base.h"

namespace modes {

class BoxController : public BoxCtrl_Base {
public:
    static inline const std::string kSwingState = "swinng";
    static inline const std::string kOpenState = "summAnim";
    static constexpr float kRewardsDelay = 1.98f;
    static constexpr float kEndDelay = 0.2f;

    bool currentHadBox = false;
    engine::Ref<engine::Animator> hadBoxOpen;

    // Shows the box with its price, or the empty state when boxCount is 0 or less.
    void InitBoxInfo(int boxCount);
    // Opens the box: boxCount reward rows 1.98 s later, overAnim 0.2 s after that.
    void TryOpenBox(int boxCount, std::function<void()> overAnim);

private:
    void Bind();
    void ShowRewards(int boxCount, std::function<void()> overAnim);
    bool bound_ = false;
};

}  // namespace modes
