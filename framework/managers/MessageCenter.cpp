#include "framework/managers/MessageCenter.h"

#include "engine/Engine.h"

namespace framework {

namespace {
// The listeners of a run, held per engine: a new engine starts with none.
struct Subscriptions {
    std::map<MessageType, engine::MulticastDelegate<void(const KeyValuesUpdate*)>> messages;
};
}  // namespace

std::map<MessageType, MessageCenter::Listeners>& MessageCenter::dicMessages() {
    return engine::Engine::Local<Subscriptions>().messages;
}

void MessageCenter::AddMsgListener(MessageType messageType, DelMessageDelivery handler) {
    if (handler.IsEmpty()) return;
    dicMessages()[messageType].Add(std::move(handler));
}

void MessageCenter::RemoveMsgListener(MessageType messageType, const DelMessageDelivery& handler) {
    auto it = dicMessages().find(messageType);
    if (it != dicMessages().end()) it->second.Remove(handler);
}

void MessageCenter::SendMessage(MessageType messageType, const KeyValuesUpdate* kv) {
    auto it = dicMessages().find(messageType);
    if (it == dicMessages().end() || it->second.IsEmpty()) return;
    it->second.Invoke(kv);
}

// The lists are emptied rather than erased so that a delivery in progress keeps a valid list.
void MessageCenter::RemoveAllMsgListener() {
    for (auto& [type, listeners] : dicMessages()) listeners.Clear();
}

size_t MessageCenter::ListenerCount(MessageType messageType) {
    auto it = dicMessages().find(messageType);
    if (it == dicMessages().end()) return 0;
    return it->second.Count();
}

}  // namespace framework
