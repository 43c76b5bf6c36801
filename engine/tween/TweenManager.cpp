/*
 * Steps the top-level tweens once per frame and drops the killed ones. RunStage advances the list,
 * sweeps it, then asks for another frame while a tween is still playing. Callbacks can add tweens
 * during a pass, so the list may grow, but nothing is erased from it until the pass is over. Calls
 * by target search the same list and sweep it afterwards.
 */
#include "engine/tween/TweenManager.h"

#include "engine/FrameDemand.h"
#include "engine/Guard.h"
#include "engine/PerEngine.h"
#include "engine/Time.h"

namespace engine {

TweenManager* TweenManager::Get() { return PerEngine<TweenManager>::Get(); }

TweenManager::~TweenManager() {
    for (auto& tween : tweens_) {
        // Handles may outlive the manager. They are left with an inactive tween that has dropped
        // its callbacks, and no onKill runs.
        tween->KillSilently();
        tween->ReleaseFunctions();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    Engine* engine = Engine::TryCurrent();
    // Outside a frame creationFrame keeps UINT64_MAX, so the next pass advances the tween by its
    // full delta.
    if (engine && engine->InFrame()) tween->creationFrame = Time::FrameCount();
    tweens_.push_back(std::move(tween));
    FrameDemand::KeepRunning();
}

void TweenManager::RunTweens() {
    const uint64_t frame = Time::FrameCount();
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    const DepthScope running(running_);
    // Tweens added by callbacks during this pass are shown at their start in this pass.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the tween alive and reachable when a callback adds to tweens_ and the
        // vector moves its storage.
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (!tween->LivesAlive()) {
            tween->KillSilently();
            continue;
        }
        // A zero delta still renders, so an undelayed tween made in frame 10 shows its start in
        // frame 10 and first moves in frame 11.
        const double delta = tween->creationFrame == frame ? 0.0 : (tween->unscaled ? unscaled : scaled);
        // A tween whose setter or callback fails is killed (logged once, with its target).
        if (!Guard("Tween", tween->TargetObject(), [&] { tween->Advance(delta); })) tween->KillSilently();
    }
}

void TweenManager::RunStage() {
    RunTweens();
    Sweep();
    // A playing tween changes what is shown every frame (one waiting out its delay too).
    for (const auto& tween : tweens_) {
        if (tween->IsPlaying() && !tween->IsNested()) {
            FrameDemand::MarkDirty();
            FrameDemand::KeepRunning();
            break;
        }
    }
}

void TweenManager::Sweep() {
    if (running_ > 0) return;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        // A tween taken into a sequence leaves the list with its functions intact, because the
        // sequence still has to run it. A killed one drops them, which breaks reference cycles.
        if (t->IsNested()) return true;
        if (t->IsActive()) return false;
        t->ReleaseFunctions();
        return true;
    });
}

template <typename F>
int TweenManager::ForTarget(const Object* target, F&& f) {
    if (!target) return 0;
    const LifeToken* token = target->Life().get();
    int count = 0;
    // By index: completing one tween may start others.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        // Only the first bound object counts as the target, so a tween that is bound to this
        // object second is not found.
        if (tween->IsActive() && !tween->IsNested() && tween->Target() == token) {
            f(*tween);
            ++count;
        }
    }
    Sweep();
    return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const Object* target) {
    return ForTarget(target, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++count;
        }
    }
    Sweep();
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    const LifeToken* token = target->Life().get();
    for (const auto& tween : tweens_)
        if (tween->IsActive() && !tween->IsNested() && tween->Target() == token) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto& tween : tweens_)
        if (tween->IsActive() && !tween->IsNested()) ++count;
    return count;
}

}  // namespace engine
