/*
 * Runs the endless-looking rockfall behind the round. Awake gathers the usable stones and paths,
 * Start launches the coroutine, and each of its steps drops one copy and then waits. The templates
 * stay hidden; just their copies are shown, and each copy is destroyed by its own tween's
 * completion.
 */
#include "modes/niagarafall/NiagaraBackAnimInfo.h"

#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"

namespace modes {

void NiagaraBackAnimInfo::Awake() {
    FindObjs();
    stones.clear();
    for (engine::GameObject* stone : {_stone1, _stone2, _stone3})
        if (stone) {
            stones.push_back(stone);
            framework::UT_Helper::SetActive(stone, false);
        }
    pathsHead.clear();
    // A path with fewer than two children is left out, since DropOneStone reads child 0 and child
    // 1 unchecked.
    for (engine::GameObject* path : {_path_1, _path_2, _path_3})
        if (path && path->ChildCount() >= 2) pathsHead.push_back(path);
}

void NiagaraBackAnimInfo::Start() {
    StartCoroutine("LoopDropStone", [this]() -> engine::Coroutine { return LoopDropStone(); });
}

engine::Coroutine NiagaraBackAnimInfo::LoopDropStone() {
    for (int i = 0; i < kDrops; ++i) {
        // Dropping before waiting lets the first stone fall as soon as the loop starts.
        DropOneStone();
        co_await engine::WaitForSeconds{kDropInterval};
    }
}

void NiagaraBackAnimInfo::DropOneStone() {
    // With no stone or no path the drop is skipped and not counted in dropsDone_, though the loop
    // still uses up one of its turns.
    if (stones.empty() || pathsHead.empty()) return;
    engine::GameObject* stone = stones[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(stones.size())))];
    engine::GameObject* path = pathsHead[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pathsHead.size())))];
    engine::GameObject* copy = engine::GameObject::Instantiate(*stone, stone->Parent(), false);
    // The template is inactive, so the copy has to be switched on.
    copy->SetActive(true);
    // Held as a Ref because the copy may already be gone when the tween completes.
    engine::Ref<engine::GameObject> falling = copy;
    engine::Tweens::Path(&copy->Rect(), {path->Child(0)->Rect().Position(), path->Child(1)->Rect().Position()}, kDropSeconds,
                         engine::PathType::Linear, kPathResolution)
        .OnComplete([falling] {
            if (engine::GameObject* node = falling.Get()) engine::Object::Destroy(node);
        });
    // Counts drops when they start, not when they land.
    ++dropsDone_;
}

}  // namespace modes
