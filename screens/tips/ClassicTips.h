#pragma once
// The tips panel of classic bingo ("Prefabs/StageTips/ClassicTips"): instead of a demo card it
// shows its winning-pattern pictures one at a time, one second each, wrapping after the last. It
// makes no rules object and leaves the round settings untouched.
//
// Layout property: "allLine", the node paths (from the panel's root) of the pictures, in order.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "screens/tips/StageTipsBase.h"

namespace screens {

class ClassicTips : public StageTipsBase {
public:
    static constexpr float kPictureSeconds = 1.0f;

    std::vector<engine::Ref<engine::GameObject>> allLine;

    void CreationStep() override;
    engine::Coroutine DoLoopAnim() override;
    // The picture shown now (-1 before the loop starts).
    int ShownPicture() const { return shown_; }

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    void Show(int index);
    std::vector<std::string> paths_;
    int shown_ = -1;
};

}  // namespace screens
