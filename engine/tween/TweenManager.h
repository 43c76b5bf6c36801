#pragma once
// Runs the running engine's tweens at the Tweens frame stage (after LateUpdate). It owns every
// top-level tween until the tween is killed; tweens inside sequences are run by their sequence.
// A tween made during a frame is first advanced in the next frame (it is shown at its start in
// the frame that made it), so a tween of d seconds made at game time T ends at T + d.
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager {
public:
    static constexpr FrameStage kStage = FrameStage::Tweens;

    // The running engine's manager, made on first use; null when no engine runs.
    static TweenManager* Get();
    ~TweenManager();

    void Add(std::shared_ptr<TweenCore> tween);
    void RunStage();

    // Kills the top-level tweens whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    int Complete(const Object* target);
    bool IsTweening(const Object* target) const;
    // Top-level tweens alive (not killed).
    size_t ActiveCount() const;

private:
    void RunTweens();
    void Sweep();
    template <typename F>
    int ForTarget(const Object* target, F&& f);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int running_ = 0;  // RunStage depth (sweeping waits until it is over)
};

}  // namespace engine
