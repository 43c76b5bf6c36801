/*
 * Runs particle emitters through fixed time steps and checks how many particles live and what they
 * draw. Make builds a stopped emitter from a JSON layout, so a test chooses when Play starts it.
 * Play emits the first burst at once, engine steps then emit, move and expire particles, and
 * AppendDrawItems turns the living ones into draw items.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class ParticleEmitterTest : public testing_support::EngineTest {
protected:
    ParticleEmitter* Make(const char* properties) {
        auto* e = GameObject::Create("Fx")->AddComponent<ParticleEmitter>();
        // Stopped before the layout is applied, so nothing is emitted under the default settings.
        e->Stop(true);
        e->ApplyProperties(nlohmann::json::parse(properties));
        return e;
    }
};
}  // namespace

TEST_F(ParticleEmitterTest, BurstRateLifetimeAndCap) {
    ParticleEmitter* e = Make(R"({"burstCount": 5, "emissionRate": 20, "startLifetime": 0.5, "maxParticles": 12,
                                  "duration": 10})");
    e->Play();
    EXPECT_EQ(e->ParticleCount(), 5u);
    EXPECT_TRUE(e->IsPlaying());
    Engine().Step(0.1);  // 2 more
    EXPECT_EQ(e->ParticleCount(), 7u);
    Engine().Step(0.3);  // 6 more would make 13: capped
    EXPECT_EQ(e->ParticleCount(), 12u);
    // Ends emission only: particles already out live on, which is why IsAlive stays true while
    // IsPlaying turns false.
    e->Stop();
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_TRUE(e->IsAlive());
    // The youngest particles were emitted by 0.4 s and last 0.5 s, so all are gone when the clock
    // reaches 1.0 s.
    Engine().Step(0.3);
    Engine().Step(0.3);
    EXPECT_EQ(e->ParticleCount(), 0u);  // they lived out their half second
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEmitterTest, AOneShotEmitterStopsAfterItsDurationAndALoopingOneBurstsAgain) {
    // A lifetime of 5 s outlasts the test and the rate is 0, so the particle count equals the sum
    // of the bursts.
    ParticleEmitter* once = Make(R"({"looping": false, "duration": 0.2, "emissionRate": 0, "burstCount": 3,
                                     "startLifetime": 5})");
    ParticleEmitter* loop = Make(R"({"looping": true, "duration": 0.2, "emissionRate": 0, "burstCount": 3,
                                     "startLifetime": 5})");
    once->Play();
    loop->Play();
    for (int i = 0; i < 5; ++i) Engine().Step(0.1);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->ParticleCount(), 3u);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->ParticleCount(), 9u);  // bursts at 0, 0.2 and 0.4
}

TEST_F(ParticleEmitterTest, ParticlesMoveFallAndFadeInTheirDrawItems) {
    ParticleEmitter* e = Make(R"({"burstCount": 1, "emissionRate": 0, "startSpeed": 100, "angle": 0, "spread": 0,
                                  "gravity": 200, "startLifetime": 1, "startSize": [8, 8], "sprite": "dot",
                                  "startColor": "#FF0000FF", "endColor": "#FF000000"})");
    e->Play();
    Engine().Step(0.25);
    Engine().Step(0.25);
    DrawList list;
    e->AppendDrawItems(list, DrawContext{0.5f});
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    // Corners 0 and 2 are opposite, so their average is the centre.
    const Vector2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
    const Vector2 origin = e->transform().Position();
    EXPECT_NEAR(centre.x - origin.x, 50.0f, 1e-2f);  // 100 units/s to the right
    // Exact motion falls 0.5 * 200 * 0.5 * 0.5 = 25 units; the looser bound of 20 leaves room for
    // the error of stepwise integration.
    EXPECT_LT(centre.y, origin.y - 20.0f);           // pulled down
    EXPECT_NEAR(item.corners[2].x - item.corners[0].x, 8.0f, 1e-4f);
    EXPECT_EQ(item.sprite, "dot");
    EXPECT_NEAR(item.color.a, 0.5f * 0.5f, 1e-2f);  // half faded, times the canvas group alpha
}

TEST_F(ParticleEmitterTest, StartSpeedAndSizeCanBeSetAndComeFromLayouts) {
    // Has to come before Create, which finds the component by its registered name.
    RegisterAnimationComponents();
    auto component = ComponentRegistry::Create("ParticleEmitter");
    ASSERT_NE(component, nullptr);
    // The speed range is given backwards and must come out as 1 to 2. Sizes are multiplied by
    // unitScale, so 0.1875 becomes 18.75 and 0.3125 becomes 31.25.
    ParticleEmitter* e = Make(R"({"startSpeed": [2, 1], "startSize": [0.1875, 0.3125], "unitScale": 100})");
    EXPECT_FLOAT_EQ(e->StartSpeed().min, 1.0f);
    EXPECT_FLOAT_EQ(e->StartSpeed().max, 2.0f);
    e->SetStartSpeed(0.5f);
    EXPECT_FLOAT_EQ(e->StartSpeed().max, 0.5f);
    // With no steady emission, the burst alone gives exactly 20 particles, and they can be drawn
    // without a step.
    e->SetEmissionRate(0);
    e->SetBurstCount(20);
    e->Play();
    DrawList list;
    e->AppendDrawItems(list, {});
    ASSERT_EQ(list.items.size(), 20u);
    for (const DrawItem& item : list.items) {
        const float size = item.corners[2].x - item.corners[0].x;
        EXPECT_GE(size, 18.75f - 1e-3f);
        EXPECT_LE(size, 31.25f + 1e-3f);
    }
}
