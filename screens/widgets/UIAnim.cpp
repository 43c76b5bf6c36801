/*
 * Plays a list of sprites on an image. While IsPlaying is set, Update gathers frame time and, once
 * more than one frame period has passed, takes one step in the direction given by Foward. Play and
 * PlayReverse only set flags and so continue from mCurFrame, whereas Stop and Rewind return to
 * frame 0.
 */
#include "screens/widgets/UIAnim.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PropertyReader.h"
#include "screens/widgets/SpriteList.h"

namespace screens {

void UIAnim::ApplyProperties(const nlohmann::json& properties) {
    const engine::PropertyReader reader(properties, *this);
    if (engine::GameObject* node = reader.Node("ImageSource")) ImageSource = node->GetComponent<engine::Image>();
    SpriteFrames = SpriteList::Read(properties, "SpriteFrames", *this);
    FPS = reader.Float("FPS", FPS);
    loopWait = reader.Float("loopWait", loopWait);
    AutoPlay = reader.Bool("AutoPlay", AutoPlay);
    Loop = reader.Bool("Loop", Loop);
}

void UIAnim::Start() {
    if (AutoPlay) Play();
    else IsPlaying = false;
}

void UIAnim::Play() {
    IsPlaying = true;
    Foward = true;
}

void UIAnim::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void UIAnim::Stop() {
    SetSprite(0);
    mCurFrame = 0;
    IsPlaying = false;
}

void UIAnim::Rewind() {
    SetSprite(0);
    mCurFrame = 0;
    Play();
}

void UIAnim::SetSprite(int idx) {
    if (!ImageSource) ImageSource = gameObject()->GetComponent<engine::Image>();
    engine::Image* image = ImageSource.Get();
    // An index outside the list is ignored, so Stop and Rewind also work with no frames.
    if (!image || idx < 0 || idx >= FrameCount()) return;
    image->SetSprite(SpriteFrames[static_cast<size_t>(idx)]);
}

void UIAnim::Update() {
    if (!IsPlaying || FrameCount() == 0 || !(FPS > 0)) return;
    mDelta += engine::Time::DeltaTime();
    if (!(mDelta > 1.0f / FPS)) return;
    // The surplus time is dropped and one update takes at most one step, so a slow frame delays
    // the animation instead of skipping sprites.
    mDelta = 0.0f;
    if (Foward) StepForward();
    else StepBackward();
}

void UIAnim::StepForward() {
    ++mCurFrame;
    if (mCurFrame < FrameCount()) {
        SetSprite(mCurFrame);
        return;
    }
    if (!Loop) {
        IsPlaying = false;
        return;
    }
    // Each step past the end adds one frame period. At FPS 10 with loopWait 0.25, the sums 0.1 and
    // 0.2 keep waiting and 0.3 restarts the loop.
    loopWaitDelta += 1.0f / FPS;
    if (loopWaitDelta > loopWait) {
        loopWaitDelta = 0.0f;
        mCurFrame = 0;
        SetSprite(0);
    }
}

void UIAnim::StepBackward() {
    --mCurFrame;
    if (mCurFrame >= 0) {
        SetSprite(mCurFrame);
        return;
    }
    if (!Loop) {
        IsPlaying = false;
        return;
    }
    // A reverse loop wraps straight to the last frame; loopWait plays no part here.
    mCurFrame = FrameCount() - 1;
    SetSprite(mCurFrame);
}

}  // namespace screens
