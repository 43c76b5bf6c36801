/*
 * Checks how bodies move over fixed time steps and when colliders report a point as inside.
 * Components are configured from JSON as a layout would do it, the engine is stepped by hand, and
 * the results are read from transforms and overlap queries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

using namespace engine;

using PhysicsTest = testing_support::EngineTest;

TEST_F(PhysicsTest, BodiesIntegrateOnlyWhileSimulated) {
    auto* dynamic = GameObject::Create("Dynamic")->AddComponent<Rigidbody2D>();
    auto* kinematic = GameObject::Create("Kinematic")->AddComponent<Rigidbody2D>();
    auto* off = GameObject::Create("Off")->AddComponent<Rigidbody2D>();
    kinematic->ApplyProperties(nlohmann::json::parse(R"({"bodyType": "Kinematic", "velocity": [100, 0]})"));
    off->ApplyProperties(nlohmann::json::parse(R"({"simulated": false, "velocity": [100, 0]})"));
    dynamic->SetGravityScale(0.5f);
    for (int i = 0; i < 50; ++i) Engine().Step(0.02);  // one second of fixed steps
    // Gravity of 981 at half scale gives -490.5 after one second. The fall is about half of that,
    // some 245 units, hence the bound of -200 below.
    EXPECT_NEAR(dynamic->Velocity().y, -981.0f * 0.5f, 1.0f);
    EXPECT_LT(dynamic->transform().Position().y, -200.0f);
    // One step moves this body 100 x 0.02 = 2 units, so the tolerance allows for a single step
    // more or less.
    EXPECT_NEAR(kinematic->transform().Position().x, 100.0f, 2.5f);
    EXPECT_FLOAT_EQ(kinematic->transform().Position().y, 0.0f);
    EXPECT_EQ(off->transform().Position(), (Vector2{0, 0}));
    EXPECT_TRUE(kinematic->IsKinematic());
}

TEST_F(PhysicsTest, CollidersOverlapWhileEnabled) {
    GameObject* go = GameObject::Create("Box");
    go->Rect().SetSizeDelta({100, 40});
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
    circle->ApplyProperties(nlohmann::json::parse(R"({"radius": 10, "isTrigger": true, "offset": [100, 0]})"));
    // The 100 x 40 box reaches 50 and 20 units from its centre, so y 15 is inside and y 25 is not.
    EXPECT_TRUE(box->OverlapPoint({45, 15}));
    EXPECT_FALSE(box->OverlapPoint({45, 25}));
    EXPECT_TRUE(circle->IsTrigger());
    // The offset puts the centre at (100, 0). This point is about 7.1 away, within the radius of
    // 10.
    EXPECT_TRUE(circle->OverlapPoint({105, 5}));
    EXPECT_FALSE(circle->OverlapPoint({0, 0}));
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
}
