#pragma once
// An image-by-image indicator: one more image lights every second, all go dark after the last
// and the cycle repeats, until after waitTime seconds the close image takes its place. With no
// images it does nothing. Layout properties: "closeImage" (node path), "waitTime", "images"
// (node paths, in order).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace screens {

class PointController : public engine::Component {
public:
    engine::Ref<engine::GameObject> closeImage;
    float waitTime = 6.0f;
    float waitTimeBuff = 0;
    std::vector<engine::Ref<engine::Image>> ImageSource;
    int mCurFrame = -1;
    float mDelta = 0;
    bool IsPlaying = false;
    bool Loop = true;

    int FrameCount() const { return static_cast<int>(ImageSource.size()); }
    void InitPlay();
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnEnable() override { InitPlay(); }
    void Update() override;

private:
    void SwitchAll(bool on);
};

}  // namespace screens
