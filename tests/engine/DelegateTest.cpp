// Delegates with identity and ordered multicast lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Delegate;
using engine::MulticastDelegate;
using Call = Delegate<void()>;

// Listener's methods and the free functions cannot see the fixture, so they write through this
// pointer. It points at the fixture's calls from SetUp to TearDown and is null otherwise; invoking
// any of them outside that span would dereference null.
std::vector<std::string>* trail = nullptr;

struct Listener : engine::Component {
    std::string tag;
    void OnA() { trail->push_back(tag + ".A"); }
    void OnB() { trail->push_back(tag + ".B"); }
    virtual void OnVirtual() { trail->push_back(tag + ".V"); }
    int Twice(int x) const { return 2 * x; }
};

void FreeA() { trail->push_back("free.A"); }
void FreeB() { trail->push_back("free.B"); }

class DelegateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trail = &calls;
        // Both listeners sit on one GameObject, so the cases that tell x from y show that identity
        // follows the component, not the object that holds it.
        auto* go = engine::GameObject::Create("Listeners");
        x = go->AddComponent<Listener>();
        y = go->AddComponent<Listener>();
        x->tag = "x";
        y->tag = "y";
    }
    void TearDown() override {
        // Dropped while calls still exists, so the pointer never outlasts the vector it refers to.
        trail = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> calls;
    Listener* x = nullptr;
    Listener* y = nullptr;
};

TEST_F(DelegateTest, IdentityIsTargetAndOperation) {
    // Made once and listed twice below, so that row compares two copies of one delegate. Two
    // separate Lambda calls with the same body count as different.
    auto lambda = Call::Lambda([] {});
    struct Case {
        const char* name;
        Call a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same object, same method", Call::Bind(x, &Listener::OnA), Call::Bind(x, &Listener::OnA), true},
        {"same object, other method", Call::Bind(x, &Listener::OnA), Call::Bind(x, &Listener::OnB), false},
        {"other object, same method", Call::Bind(x, &Listener::OnA), Call::Bind(y, &Listener::OnA), false},
        {"virtual method", Call::Bind(x, &Listener::OnVirtual), Call::Bind(x, &Listener::OnVirtual), true},
        {"same key, new callable", Call::Keyed(x, "k", [] {}), Call::Keyed(x, "k", [] { FreeA(); }), true},
        {"other key", Call::Keyed(x, "k", [] {}), Call::Keyed(x, "j", [] {}), false},
        {"key of other owner", Call::Keyed(x, "k", [] {}), Call::Keyed(y, "k", [] {}), false},
        {"same free function", Call::Function(&FreeA), Call::Function(&FreeA), true},
        {"other free function", Call::Function(&FreeA), Call::Function(&FreeB), false},
        {"a lambda and its copy", lambda, lambda, true},
        {"two equal-looking lambdas", Call::Lambda([] {}), Call::Lambda([] {}), false},
        {"empty and bound", Call{}, Call::Bind(x, &Listener::OnA), false},
    };
    // Each pair is compared both ways round, so an equality that looked at only one operand, for
    // instance in the empty and bound row, would be caught.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name << " (swapped)";
    }
    auto twice = Delegate<int(int)>::Bind(x, &Listener::Twice);
    EXPECT_EQ(twice(21), 42);
}

TEST_F(DelegateTest, MulticastCallsInOrderAndRemovesTheLastOccurrence) {
    MulticastDelegate<void()> list;
    list += Call::Bind(x, &Listener::OnA);
    list += Call::Function(&FreeA);
    list += Call::Bind(x, &Listener::OnA);
    list += Call::Bind(y, &Listener::OnB);
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A", "free.A", "x.A", "y.B"}));

    calls.clear();
    // The list holds x.A, free.A, x.A, y.B. Removal takes the third entry and not the first, which
    // leaves x.A, free.A, y.B; taking the first would give free.A, x.A, y.B.
    EXPECT_TRUE(list.Remove(Call::Bind(x, &Listener::OnA)));  // a fresh delegate, same identity
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A", "free.A", "y.B"})) << "the first x.A stays";

    // OnB is in the list, but bound to y, so asking for x's finds nothing and leaves the list as
    // it was.
    EXPECT_FALSE(list.Remove(Call::Bind(x, &Listener::OnB)));
    list -= Call::Function(&FreeA);
    list -= Call::Bind(x, &Listener::OnA);
    EXPECT_FALSE(list.Contains(Call::Bind(x, &Listener::OnA)));
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(DelegateTest, ChangesDuringACallTakeEffectFromTheNextCall) {
    MulticastDelegate<void()> list;
    // The lambda edits the very list that is calling it. The running call still reaches y.B,
    // although it has just been removed, and does not reach the FreeA just added.
    list += Call::Lambda([&] {
        calls.push_back("first");
        list -= Call::Bind(y, &Listener::OnB);
        list += Call::Function(&FreeA);
    });
    list += Call::Bind(y, &Listener::OnB);
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "y.B"}));
    calls.clear();
    // The first call left the lambda and FreeA in the list. With FreeA taken out, the second call
    // notes only "first"; the FreeA that the lambda adds again would wait for a third call.
    list.Remove(Call::Function(&FreeA));
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(DelegateTest, ADelegateOfADestroyedTargetIsDeadAndReturnsADefault) {
    auto a = Call::Bind(x, &Listener::OnA);
    auto twice = Delegate<int(int)>::Bind(x, &Listener::Twice);
    MulticastDelegate<void()> list;
    list += a;
    list += Call::Bind(y, &Listener::OnA);
    engine::Object::DestroyImmediate(x);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_EQ(twice(21), 0);
    // Neither this call nor the list's call may reach x: the only note expected is y.A.
    a();
    list();
    EXPECT_EQ(calls, (std::vector<std::string>{"y.A"}));
    // Two delegates were added; the one whose target is gone no longer counts.
    EXPECT_EQ(list.Count(), 1u);
    // A delegate keeps its identity after its target is gone, so it can still be removed.
    EXPECT_EQ(a, Call::Bind(x, &Listener::OnA));
}

}  // namespace
