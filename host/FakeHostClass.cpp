#include "host/FakeHostClass.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "host/HostPlatform.h"

namespace host {

HostValue FakeHostClass::Call(const std::string& method, const HostArgs& args) {
    calls_.push_back({method, args});
    if (failing_.count(method)) throw HostError("method failed: " + method);
    const auto it = handlers_.find(method);
    return it == handlers_.end() ? HostValue{} : it->second(args);
}

void FakeHostClass::Answer(const std::string& method, HostValue value) {
    On(method, [value](const HostArgs&) { return value; });
}

std::vector<FakeHostClass::CallRecord> FakeHostClass::CallsOf(const std::string& method) const {
    std::vector<CallRecord> out;
    for (const auto& call : calls_)
        if (call.method == method) out.push_back(call);
    return out;
}

void FakeHostClass::SendInbox(const std::string& text, FakeTiming timing) {
    timing.Schedule([text] { engine::Engine::Current().SendMessageTo(kGameManagerObject, kInboxOperation, text); });
}

std::string FakeHostClass::InboxText(const std::string& tag, int code, const std::string& data) {
    return nlohmann::json{{"tag", tag}, {"code", code}, {"data", data}}.dump();
}

}  // namespace host
