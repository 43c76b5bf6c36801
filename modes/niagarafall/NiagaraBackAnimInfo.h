#pragma once
// The falling stones behind a Niagara Fall round: every 3 s a copy of one of three stones, drawn
// at random, drops along one of three two-point paths, drawn at random, over 1.8 s and is
// destroyed when it lands; 1000 drops at most (about 50 minutes).
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "modes/niagarafall/BackAnimInfoCtrl_Base.h"

namespace modes {

class NiagaraBackAnimInfo : public BackAnimInfoCtrl_Base {
public:
    static constexpr int kDrops = 1000;
    static constexpr float kDropSeconds = 1.8f;
    static constexpr float kDropInterval = 3.0f;
    static constexpr int kPathResolution = 10;

    std::vector<engine::GameObject*> stones;     // the three stone templates, hidden
    std::vector<engine::GameObject*> pathsHead;  // the three path nodes

    // Drops made so far (for the developer log and the tests).
    int DropsDone() const { return dropsDone_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Coroutine LoopDropStone();
    void DropOneStone();
    int dropsDone_ = 0;
};

}  // namespace modes
