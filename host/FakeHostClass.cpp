/*
 * Lets tests fix a method's answer, make it fail or send inbox texts at a chosen moment, on top of
 * the method table.
 */
#include "host/FakeHostClass.h"

#include <nlohmann/json.hpp>

#include "host/HostInbox.h"
#include "host/HostPlatform.h"

namespace host {

HostValue FakeHostClass::Call(const std::string& method, const HostArgs& args) {
    if (failing_.count(method)) {
        MethodTable::Call(method, args);  // recorded like any call
        throw HostError("method failed: " + method);
    }
    return MethodTable::Call(method, args);
}

// An empty value instead of an error, so a test needs to set up only the methods whose answers
// matter to it.
HostValue FakeHostClass::Unknown(const std::string& method, const HostArgs& args) {
    (void)method;
    (void)args;
    return {};
}

void FakeHostClass::Answer(const std::string& method, HostValue value) {
    On(method, [value](const HostArgs&) { return value; });
}

void FakeHostClass::SendInbox(const std::string& text, FakeTiming timing) {
    // Inside delivers the text before the host call returns; other timings deliver it from a
    // scheduled task, which keeps its own copy.
    if (timing.kind == FakeTiming::Kind::Inside) {
        HostInbox::SendNow(text);
        return;
    }
    timing.Schedule([text] { HostInbox::SendNow(text); });
}

std::string FakeHostClass::InboxText(const std::string& tag, int code, const std::string& data) {
    return nlohmann::json{{"tag", tag}, {"code", code}, {"data", data}}.dump();
}

}  // namespace host
