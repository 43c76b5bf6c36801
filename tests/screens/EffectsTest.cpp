// The effect components the card views and the modes attach: the sorting lift, the material
// effects, the material cache and the flame.
#include <gtest/gtest.h>

#include "core/rules/GameCore.h"
#include "core/views/CanvasOrderEffect.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/managers/MessageCenter.h"
#include "screens/effects/BrightnessEffect.h"
#include "screens/effects/BurnEffect.h"
#include "screens/effects/FireParticleEx.h"
#include "screens/effects/LoadDyMaterial.h"
#include "tests/support/SuiteLayers.h"
#include "tests/support/TestEngine.h"

namespace screens {
namespace {

// The tests build their objects under one shared canvas. The base SetUp runs first, so that the
// engine is there before the layers are registered and the canvas is created.
class EffectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::RegisterSuiteLayers();
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(EffectsTest, CanvasOrderLiftIsReusedAndRemadeAfterItsCanvasGoes) {
    engine::GameObject* icon = engine::GameObject::Create("Icon", canvas_);
    core::CanvasOrderEffect* lift = core::CanvasOrderEffect::AddCanvasOrder(icon);
    ASSERT_TRUE(lift && lift->canvas);
    EXPECT_TRUE(lift->canvas->OverrideSorting());
    // Order 2 and the switched-off override are marks: a second AddCanvasOrder that set the canvas
    // up again would wipe them out.
    lift->SetLayerId(2);
    lift->canvas->SetOverrideSorting(false);
    EXPECT_EQ(core::CanvasOrderEffect::AddCanvasOrder(icon), lift);
    EXPECT_FALSE(lift->canvas->OverrideSorting()) << "an existing lift is returned untouched";
    EXPECT_EQ(lift->canvas->SortingOrder(), 2);

    // Destroyed at once and not at the end of the frame, so the lift's reference is already empty
    // when SetLayerId runs and has to make a new canvas.
    engine::Object::DestroyImmediate(lift->canvas.Get());
    lift->SetLayerId(5);
    ASSERT_TRUE(lift->canvas);
    EXPECT_TRUE(lift->canvas->OverrideSorting());
    EXPECT_EQ(lift->canvas->SortingOrder(), 5);

    lift->UnInstall();
    // The canvas and the lift are gone only after a frame has run.
    Engine().StepFrames(1);
    EXPECT_FALSE(icon->GetComponent<engine::Canvas>());
    EXPECT_FALSE(icon->GetComponent<core::CanvasOrderEffect>());
}

TEST_F(EffectsTest, MaterialTweensStartFromZeroOnPrivateCopies) {
    auto* first = engine::GameObject::Create("Virus1", canvas_)->AddComponent<engine::Image>();
    auto* second = engine::GameObject::Create("Virus2", canvas_)->AddComponent<engine::Image>();
    auto* burn = first->gameObject()->AddComponent<BurnEffect>();
    second->gameObject()->AddComponent<BurnEffect>();
    // The two images must not share a material, or burning one would burn the other as well.
    ASSERT_NE(first->GetMaterial(), second->GetMaterial());
    // A high start value, so that a burn going on from it could not be below 0.2 after one frame.
    burn->SetBurnValue(0.9f);
    bool burnt = false;
    burn->DoBurn(0.6f, [&burnt] { burnt = true; });
    Engine().StepFrames(1);
    EXPECT_LT(burn->material->GetFloat("_Burn_Value_1"), 0.2f) << "the burn restarts from 0";
    // 0.7 s covers the 0.6 s burn with some room, so the callback must have run.
    Engine().StepSeconds(0.7);
    EXPECT_TRUE(burnt);
    EXPECT_FLOAT_EQ(burn->material->GetFloat("_Burn_Value_1"), 1.0f);
    EXPECT_EQ(second->GetMaterial()->GetFloat("_Burn_Value_1"), 0.0f);
    // The component's own value reads 0 again while its material stays at 1, so the two must not
    // be taken for the same state.
    EXPECT_EQ(burn->burnValue(), 0.0f);

    auto* tree = engine::GameObject::Create("Tree", canvas_)->AddComponent<engine::Image>();
    BrightnessEffect* bright = BrightnessEffect::AddBrightness(tree);
    ASSERT_TRUE(bright->materialBrightness);
    EXPECT_EQ(tree->GetMaterial(), bright->materialBrightness);
    EXPECT_EQ(bright->materialBrightness->Shader(), "Brightness");
    auto firstCopy = bright->materialBrightness;
    // The component is reused although its material is replaced, so a material pointer kept from
    // the first call is out of date afterwards.
    EXPECT_EQ(BrightnessEffect::AddBrightness(tree), bright);
    EXPECT_NE(bright->materialBrightness, firstCopy) << "a second AddBrightness makes a fresh copy";
    bright->SetValue(0.8f);
    // The target is 0.4 after 0.5 s. Starting from the 0.8 set above, the value could not be under
    // 0.1 after one frame.
    bright->DoBrightness(0.4f, 0.5f, {});
    Engine().StepFrames(1);
    EXPECT_LT(bright->materialBrightness->GetFloat("_Brightness_Fade_1"), 0.1f);
    Engine().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bright->materialBrightness->GetFloat("_Brightness_Fade_1"), 0.4f);
}

TEST_F(EffectsTest, SharedMaterialsLoadOnceAndMissingOnesStayMissing) {
    auto first = LoadDyMaterial::LoadMaterialFromRes("Brightness_M");
    ASSERT_TRUE(first);
    // The same object comes back, so users of a shared material see changes made to it; the
    // effects above work on copies for that reason.
    EXPECT_EQ(LoadDyMaterial::LoadMaterialFromRes("Brightness_M"), first);
    EXPECT_FALSE(LoadDyMaterial::LoadMaterialFromRes("NoSuchMaterial"));
    // A failed load leaves an entry under its name too.
    EXPECT_EQ(LoadDyMaterial::materialsBufferSources().count("NoSuchMaterial"), 1u);
}

TEST_F(EffectsTest, FlameGrowsToStepFiveAndShrinksForSmallMultiCardRounds) {
    engine::GameObject* fire = engine::GameObject::Create("Fire", canvas_);
    auto* mainFlame = engine::GameObject::Create("Main", fire)->AddComponent<engine::ParticleEmitter>();
    auto* flame = fire->AddComponent<FireParticleEx>();
    // The emitter is assigned by hand here, before the message and SetGrow make the flame write to
    // it.
    flame->mainParticle = mainFlame;

    // The small card size with four cards calls for the shrunken flame. The message makes the
    // flame work out its values again from both settings.
    data::RecordManager::Instance().SetCardSizeMode(false);
    core::GameCore::PlayCardNum() = 4;
    framework::MessageCenter::SendMessage(framework::MessageType::MsgType_CardSizeChange);
    // The base speed 0.5 times 0.48 gives 0.24.
    EXPECT_FLOAT_EQ(mainFlame->StartSpeed().min, 0.5f * 0.48f);
    EXPECT_NEAR(mainFlame->StartSize().min, 0.09f, 1e-6f);
    EXPECT_NEAR(mainFlame->StartSize().max, 0.15f, 1e-6f);

    core::GameCore::PlayCardNum() = 2;
    // Six calls for five steps: the last must leave growIndex at 5. With two cards the shrinking
    // no longer applies, so the speed is 0.5 * 1.6 = 0.8.
    for (int i = 0; i < 6; ++i) flame->SetGrow();
    EXPECT_EQ(flame->growIndex, 5);
    EXPECT_FLOAT_EQ(mainFlame->StartSpeed().min, 0.5f * 1.6f);

    // The flame must drop its listener when it is destroyed, or a later size message would reach
    // an object that is gone.
    engine::Object::DestroyImmediate(fire);
    EXPECT_EQ(framework::MessageCenter::ListenerCount(framework::MessageType::MsgType_CardSizeChange), 0u);
}

}  // namespace
}  // namespace screens
