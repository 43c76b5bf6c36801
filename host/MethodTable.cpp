/*
 * Logs a call, then passes it to the handler stored under its name or to Unknown, whose default
 * throws.
 */
#include "host/MethodTable.h"

namespace host {

HostValue MethodTable::Call(const std::string& method, const HostArgs& args) {
    calls_.push_back({method, args});
    // The 257th call pushes out the oldest, so CallsOf and CountOf see at most 256.
    if (calls_.size() > kCallLogLimit) calls_.pop_front();
    const auto it = handlers_.find(method);
    if (it == handlers_.end()) return Unknown(method, args);
    return it->second(args);
}

HostValue MethodTable::Unknown(const std::string& method, const HostArgs& args) {
    (void)args;
    throw HostError("no such method: " + method);
}

std::vector<MethodTable::CallRecord> MethodTable::CallsOf(const std::string& method) const {
    std::vector<CallRecord> out;
    for (const auto& call : calls_)
        if (call.method == method) out.push_back(call);
    return out;
}

}  // namespace host
