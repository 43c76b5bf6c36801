#include "framework/managers/MessageCenter.h"

namespace framework {

std::map<MessageType, MessageCenter::Listeners>& MessageCenter::dicMessages() {
    static std::map<MessageType, Listeners> messages;
    return messages;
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
