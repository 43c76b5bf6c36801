#pragma once
// The game's publish/subscribe bus, held per engine (a new engine starts with no subscribers;
// RemoveAllMsgListener empties it within a run). Delivery is synchronous, in subscription order, over
// the list as it stood when the send began (subscriptions changed during a delivery count from
// the next send). A subscriber is a delegate with identity: removing compares target and
// operation and takes out the last occurrence. A subscriber bound to an engine object is
// dropped once that object is destroyed. The bus catches nothing: an exception thrown by a
// subscriber ends that delivery and reaches the sender. The payload may be null.
#include <map>

#include "engine/Delegate.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/managers/MessageType.h"

namespace framework {

class MessageCenter {
public:
    using DelMessageDelivery = engine::Delegate<void(const KeyValuesUpdate*)>;

    static void AddMsgListener(MessageType messageType, DelMessageDelivery handler);
    static void RemoveMsgListener(MessageType messageType, const DelMessageDelivery& handler);
    static void SendMessage(MessageType messageType, const KeyValuesUpdate* kv = nullptr);
    static void SendMessage(MessageType messageType, const KeyValuesUpdate& kv) { SendMessage(messageType, &kv); }
    static void RemoveAllMsgListener();

    // Subscriptions held for a type (tests and diagnostics).
    static size_t ListenerCount(MessageType messageType);

private:
    using Listeners = engine::MulticastDelegate<void(const KeyValuesUpdate*)>;
    static std::map<MessageType, Listeners>& dicMessages();
};

}  // namespace framework
