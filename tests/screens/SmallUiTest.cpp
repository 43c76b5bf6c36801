// The small UI components: typewriter, sprite-frame animator, toggle companions, self-destroyers.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/widgets/AutoDestroy.h"
#include "screens/widgets/TextPrint.h"
#include "screens/widgets/ToggleCompanions.h"
#include "screens/widgets/UIAnim.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using SmallUi = PlayScreenTest;  // frames of 0.25 s

engine::Text* MakeText(const std::string& value) {
    auto* text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    text->SetText(value);
    return text;
}

TEST_F(SmallUi, TheTypewriterRevealsItsTextOverItsTimeThenCallsBackOnceAndRemovesItself) {
    engine::Text* text = MakeText("abcdefghij");
    int calls = 0;
    screens::TextPrint::TextLerp(text->gameObject(), "", 1.5f, 0, [&] { ++calls; });
    Step(3);  // 0.75 s
    EXPECT_EQ(text->GetText(), "abcde");
    Step(3);  // 1.5 s
    EXPECT_EQ(text->GetText(), "abcdefghij");
    EXPECT_EQ(calls, 1);
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(text->gameObject()->GetComponent<screens::TextPrint>());
    EXPECT_EQ(text->GetText(), "abcdefghij");
}

TEST_F(SmallUi, TheTypewriterCountsCharactersTypesAGivenTextAndToleratesAStartPastTheEnd) {
    engine::Text* text = MakeText("old");
    screens::TextPrint::TextLerp(text->gameObject(), "h\xC3\xA9llo w\xC3\xB6rld", 1.0f, 2, {});
    auto* typewriter = text->gameObject()->GetComponent<screens::TextPrint>();
    ASSERT_TRUE(typewriter);
    EXPECT_EQ(typewriter->m_CharCount, 9);  // "llo wörld"
    Step(2);                                // half of it
    EXPECT_EQ(text->GetText(), "llo ");
    Step(2);
    EXPECT_EQ(text->GetText(), "llo w\xC3\xB6rld");

    engine::Text* shortText = MakeText("abc");
    screens::TextPrint::TextLerp(shortText->gameObject(), "", 0.5f, 10, {});
    Step(3);
    EXPECT_EQ(shortText->GetText(), "");
    EXPECT_FALSE(shortText->gameObject()->GetComponent<screens::TextPrint>());

    screens::TextPrint::TextLerp(engine::GameObject::Create("NoText"), "x", 1.0f, 0, {});  // nothing happens
}

struct AnimCase {
    const char* name;
    bool loop, reverse;
    int startFrame, steps;
    int frameShown;  // index of the sprite shown after the steps
    bool playing;
};

TEST_F(SmallUi, TheFrameAnimatorStopsAtTheEndsOrLoopsOverThem) {
    // 5 steps a second with frames of 0.25 s: one step per frame.
    const AnimCase cases[] = {
        {"forward stops on the last frame", false, false, 0, 4, 2, false},
        {"forward loop goes from the last frame to the first", true, false, 0, 3, 0, true},
        {"backward stops on the first frame", false, true, 0, 1, 0, false},
        {"backward loop jumps to the last frame", true, true, 0, 1, 2, true},
    };
    const std::vector<std::string> frames = {"F/0", "F/1", "F/2"};
    for (const AnimCase& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Anim");
        auto* image = go->AddComponent<engine::Image>();
        auto* anim = go->AddComponent<screens::UIAnim>();
        anim->SpriteFrames = frames;
        anim->FPS = 5;
        anim->Loop = c.loop;
        Step();
        anim->SetSprite(c.startFrame);
        c.reverse ? anim->PlayReverse() : anim->Play();
        Step(c.steps);
        EXPECT_EQ(image->Sprite(), frames[static_cast<size_t>(c.frameShown)]) << c.name;
        EXPECT_EQ(anim->IsPlaying, c.playing) << c.name;
        engine::Object::Destroy(go);
    }

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<screens::UIAnim>();
    empty->Play();
    Step(4);
    EXPECT_EQ(empty->mCurFrame, 0);
}

TEST_F(SmallUi, ToggleCompanionsShowTheirObjectsWithTheToggleAndSkipMissingReferences) {
    engine::GameObject* root = engine::GameObject::Create("Switch");
    auto* toggle = root->AddComponent<engine::Toggle>();
    engine::GameObject* bar = engine::GameObject::Create("Bar", root);
    engine::GameObject* on = engine::GameObject::Create("On", root);
    engine::GameObject* off = engine::GameObject::Create("Off", root);
    engine::GameObject* check = engine::GameObject::Create("Check", root);
    auto* process = root->AddComponent<screens::ToggleProcessBar>();  // takes its own object's toggle
    process->linkObj = bar;
    auto* onOff = root->AddComponent<screens::ToggleSwitchOnOff>();
    onOff->toggle = toggle;
    onOff->onObj = on;  // offObj missing: the on side still follows
    auto* more = root->AddComponent<screens::ToggleWithMoreGraphic>();
    more->toggle = toggle;
    more->uiGmObjChecked = check;
    Step();
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_FALSE(check->ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());  // not linked: untouched
    EXPECT_TRUE(check->ActiveSelf());
    toggle->SetIsOn(false);
    EXPECT_FALSE(check->ActiveSelf());
}

TEST_F(SmallUi, SelfDestroyersGoAfterTheirTimeOrWhenTheClipSaysSo) {
    engine::GameObject* timed = engine::GameObject::Create("Timed");
    timed->AddComponent<screens::AutoDestroy>()->time = 1.0f;
    engine::GameObject* forever = engine::GameObject::Create("Forever");
    forever->AddComponent<screens::AutoDestroy>()->time = 0.0f;
    engine::GameObject* clip = engine::GameObject::Create("Clip");
    clip->AddComponent<screens::AutoDestroyWhenAnimEnd>();
    const engine::Ref<engine::GameObject> timedRef = timed, foreverRef = forever, clipRef = clip;
    Step(2);
    EXPECT_TRUE(timedRef);
    Step(4);
    EXPECT_FALSE(timedRef);
    clip->SendMessage("DestroySelf", "");
    Step(40);
    EXPECT_FALSE(clipRef);
    EXPECT_TRUE(foreverRef);
}

}  // namespace
}  // namespace screens_test
