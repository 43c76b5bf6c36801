/*
 * Plays an animation's default clip in either direction by setting speed and start time before
 * Play.
 */
#include "lobby/start/AnimationExtent.h"

#include "engine/anim/Animation.h"

namespace lobby::WelcomeUI {
namespace {
void PlayDefaultClip(engine::Animation* animation, bool forwards) {
    if (!animation) return;
    const std::string clip = animation->DefaultClipName();
    if (clip.empty() || !animation->HasClip(clip)) return;
    animation->SetSpeed(clip, forwards ? 1.0f : -1.0f);
    // Backwards play has to start at the end: a 0.5 s clip is set to 0.5 and runs down to 0.
    animation->SetTime(clip, forwards ? 0.0f : animation->Length(clip));
    animation->Play(clip);
}
}  // namespace

void AnimationExtent::OrderPlay(engine::Animation* animation) { PlayDefaultClip(animation, true); }

void AnimationExtent::ReserverPlay(engine::Animation* animation) { PlayDefaultClip(animation, false); }

}  // namespace lobby::WelcomeUI
