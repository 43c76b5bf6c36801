#pragma once
// A sprite-frame animator for an image: steps through SpriteFrames at FPS steps per second of
// scaled time, forwards or backwards, once or looped (with loopWait seconds on the last frame
// before a forward loop restarts).
#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace screens {

class UIAnim : public engine::Component {
public:
    engine::Ref<engine::Image> ImageSource;
    std::vector<std::string> SpriteFrames;
    float FPS = 15.0f;
    float loopWait = 0.0f;
    bool AutoPlay = false;
    bool Loop = false;
    bool IsPlaying = false;
    bool Foward = true;
    int mCurFrame = 0;
    float mDelta = 0.0f;
    float loopWaitDelta = 0.0f;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();
    void SetSprite(int idx);

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
    void Update() override;

private:
    void StepForward();
    void StepBackward();
};

}  // namespace screens
