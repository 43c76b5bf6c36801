// Message bus delivery: order, changes during a delivery, identity, owner lifetime.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/managers/MessageCenter.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// Shared by every Listener, so one vector shows the order of calls across objects. It outlives a
// single test, which is why SetUp clears it.
std::vector<std::string> gCalls;

// Subscriber whose reactions are switched on by its fields. It records the call first and acts
// afterwards, so even a call that ends in an exception leaves its entry in gCalls.
class Listener : public engine::Component {
public:
    void OnMessage(const KeyValuesUpdate* kv) {
        // A null payload is a valid message and is logged as "a:none"; a payload with key "Chips"
        // gives "a:Chips".
        gCalls.push_back(gameObject()->Name() + (kv ? ":" + kv->Key : ":none"));
        if (removeSelf) MessageCenter::RemoveMsgListener(MessageType::GuideOfGetBingo, Handler());
        if (addOther) MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, addOther->Handler());
        if (destroyOther) engine::Object::DestroyImmediate(destroyOther->gameObject());
        if (fail) throw std::runtime_error("subscriber failed");
    }
    // Builds a new delegate on each call. Removal still finds the earlier subscription, so
    // delegates must compare by object and method, not by identity of the delegate itself.
    MessageCenter::DelMessageDelivery Handler() { return MessageCenter::DelMessageDelivery::Bind(this, &Listener::OnMessage); }

    bool removeSelf = false;
    bool fail = false;
    // Not owned, and read again at each delivery; a test must reset destroyOther once its target
    // is gone.
    Listener* addOther = nullptr;
    Listener* destroyOther = nullptr;
};

class Messages : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
    }
    Listener* Make(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Listener>(); }
    void Send() { MessageCenter::SendMessage(MessageType::GuideOfGetBingo); }
};
}  // namespace

TEST_F(Messages, UnsubscribedTypeIsDroppedAndOrderIsSubscriptionOrder) {
    // Nobody has subscribed yet, so this send must simply do nothing.
    Send();
    EXPECT_TRUE(gCalls.empty());
    auto* a = Make("a");
    auto* b = Make("b");
    // b subscribes first although a was created first, so the expected order cannot come from
    // creation order.
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, b->Handler());
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    // Subscribes a to a second type. If types were mixed up, the one send below would log a twice.
    MessageCenter::AddMsgListener(MessageType::MsgType_CardSizeChange, a->Handler());
    KeyValuesUpdate kv("Chips", int64_t{-5});
    MessageCenter::SendMessage(MessageType::GuideOfGetBingo, kv);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b:Chips", "a:Chips"}));
}

TEST_F(Messages, ChangesDuringADeliveryCountFromTheNextSend) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    // On the first send a removes itself and adds c while the list is being walked. b must not be
    // skipped because of the removal, and c must wait for the second send, where a is missing: "b,
    // c".
    a->removeSelf = true;
    a->addOther = c;
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, b->Handler());
    Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:none", "b:none"}));
    gCalls.clear();
    Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b:none", "c:none"}));
}

TEST_F(Messages, TwiceSubscribedOnceRemovedLeavesOne) {
    auto* a = Make("a");
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    Send();
    EXPECT_EQ(gCalls.size(), 2u);
    // Takes away one of two equal subscriptions, not both, so the next send still calls a once.
    MessageCenter::RemoveMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    gCalls.clear();
    Send();
    EXPECT_EQ(gCalls.size(), 1u);
    MessageCenter::RemoveMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    MessageCenter::RemoveMsgListener(MessageType::GuideOfGetBingo, a->Handler());  // not there: no change
    gCalls.clear();
    Send();
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(Messages, ADestroyedOwnerIsNeverCalled) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    a->destroyOther = b;  // destroyed during the delivery, before its turn
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, b->Handler());
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, c->Handler());
    // a destroys b's object within its own call. b is passed over, yet the delivery goes on to c.
    Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:none", "c:none"}));
    engine::Object::DestroyImmediate(c->gameObject());
    // b no longer exists, so a second delivery with this pointer still set would use a dead
    // object.
    a->destroyOther = nullptr;
    gCalls.clear();
    Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:none"}));
}

TEST_F(Messages, AFailingSubscriberEndsTheDeliveryAndReachesTheSender) {
    auto* a = Make("a");
    auto* b = Make("b");
    a->fail = true;
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, a->Handler());
    MessageCenter::AddMsgListener(MessageType::GuideOfGetBingo, b->Handler());
    // b comes after a, so its absence from gCalls shows that the exception left the loop instead
    // of being held until the end.
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:none"}));
}

TEST_F(Messages, PayloadKindsAreToldApart) {
    std::vector<std::string> seen;
    auto* owner = Make("owner");
    // ValuesAs gives null unless the stored type matches, so the branches tell a 64-bit 30 from an
    // int 4 without converting. The null payload has to be tested first, since the later branches
    // dereference kv.
    MessageCenter::AddMsgListener(MessageType::MsgInfo_CashAsset_ChipsChange,
                                  MessageCenter::DelMessageDelivery::Keyed(owner, "chips", [&](const KeyValuesUpdate* kv) {
                                      if (!kv) seen.push_back("refresh");
                                      else if (auto* v = kv->ValuesAs<int64_t>()) seen.push_back("long " + std::to_string(*v));
                                      else if (auto* i = kv->ValuesAs<int>()) seen.push_back("int " + std::to_string(*i));
                                  }));
    MessageCenter::SendMessage(MessageType::MsgInfo_CashAsset_ChipsChange);
    MessageCenter::SendMessage(MessageType::MsgInfo_CashAsset_ChipsChange, KeyValuesUpdate("Chips", int64_t{30}));
    MessageCenter::SendMessage(MessageType::MsgInfo_CashAsset_ChipsChange, KeyValuesUpdate("Chips", 4));
    EXPECT_EQ(seen, (std::vector<std::string>{"refresh", "long 30", "int 4"}));
}
