// Manager singletons: one shared manager object, adoption of placed managers, explicit Init.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameObject.h"
#include "framework/managers/SingleObject.h"
#include "framework/managers/SingleSysObj.h"
#include "framework/managers/SingletonComponent.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// Counts its Init calls, so a test can show that fetching the manager through Instance does not
// initialise it.
class ManagerA : public SingleObject<ManagerA> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};
class ManagerB : public SingleObject<ManagerB> {};

// Its Init throws the first time, after it has changed the object, so a test can tell a kept,
// half-initialised object from a newly made one.
class FailingTable : public SingleSysObj<FailingTable> {
public:
    // Static, so the count does not depend on which object was initialised.
    static inline int initCalls = 0;
    int value = 0;

protected:
    void Init() override {
        ++initCalls;
        value = 7;
        if (initCalls == 1) throw std::runtime_error("table damaged");
    }
};

class Published : public SingletonComponent<Published> {};

class Singletons : public testing_support::EngineTest {};
}  // namespace

TEST_F(Singletons, TwoManagersShareOnePersistentObject) {
    ManagerA* a = ManagerA::Instance();
    ManagerB* b = ManagerB::Instance();
    ASSERT_TRUE(a && b);
    // The managers are separate components on one object, so destroying that object would take
    // both.
    EXPECT_EQ(a->gameObject(), b->gameObject());
    EXPECT_EQ(a->gameObject()->Name(), "[GameManager]");
    EXPECT_EQ(a->gameObject()->GetScene(), &Engine().PersistentScene());
    EXPECT_EQ(ManagerA::Instance(), a);
    EXPECT_EQ(a->inits, 0);  // Instance never initialises

    // Survives a scene load.
    Engine().RegisterScene("Other", [] {});
    Engine().LoadScene("Other");
    Engine().StepFrames(1);
    EXPECT_EQ(ManagerA::Instance(), a);
}

TEST_F(Singletons, AManagerPlacedInTheSceneIsAdopted) {
    auto* holder = engine::GameObject::Create("Holder");
    auto* placed = holder->AddComponent<ManagerA>();
    EXPECT_EQ(ManagerA::Instance(), placed);
    // A placed manager is found before a new one would be made, so the shared object is never
    // created.
    EXPECT_EQ(engine::GameObject::FindInScenes("[GameManager]"), nullptr);
}

TEST_F(Singletons, ADestroyedManagerIsReplaced) {
    ManagerA* first = ManagerA::Instance();
    // Removes just the component; Instance must notice that the one it remembers is destroyed and
    // not return it.
    engine::Object::DestroyImmediate(first);
    ManagerA* second = ManagerA::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(second->gameObject()->Name(), "[GameManager]");
}

TEST(SingleSysObj, FailingInitLeavesTheLockFreeAndTheObjectStored) {
    // The object is stored before Init runs, so the exception reaches the caller but does not
    // discard it.
    EXPECT_THROW(FailingTable::I(), std::runtime_error);
    // The lock was released (no deadlock) and the stored object is handed out as it is.
    FailingTable& table = FailingTable::I();
    EXPECT_EQ(table.value, 7);
    // Still 1: a failed Init is not tried again, and later callers get the object with value 7.
    EXPECT_EQ(FailingTable::initCalls, 1);
    EXPECT_EQ(&FailingTable::I(), &table);
}

TEST_F(Singletons, ComponentSingletonPublishesItself) {
    // Unlike SingleObject, Instance creates nothing here; it stays null until a component has been
    // added.
    EXPECT_EQ(Published::Instance(), nullptr);
    auto* p = engine::GameObject::Create("P")->AddComponent<Published>();
    EXPECT_EQ(Published::Instance(), p);
}
