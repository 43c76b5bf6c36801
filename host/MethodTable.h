#pragma once
// A host object whose methods are a table of handlers by name. Every call is recorded (the
// latest kCallLogLimit calls are kept) before it is dispatched. What an unknown method does is
// the subclass's choice: the desktop stand-ins throw HostError like a missing bridge method.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/HostObject.h"

namespace host {

class MethodTable : public HostObject {
public:
    struct CallRecord {
        std::string method;
        HostArgs args;
    };
    using Handler = std::function<HostValue(const HostArgs& args)>;
    static constexpr size_t kCallLogLimit = 256;

    HostValue Call(const std::string& method, const HostArgs& args) override;

    void On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }

    const std::deque<CallRecord>& Calls() const { return calls_; }
    std::vector<CallRecord> CallsOf(const std::string& method) const;
    size_t CountOf(const std::string& method) const { return CallsOf(method).size(); }
    void ClearCalls() { calls_.clear(); }

protected:
    // Called for a method with no handler.
    virtual HostValue Unknown(const std::string& method, const HostArgs& args);

private:
    std::deque<CallRecord> calls_;
    std::map<std::string, Handler> handlers_;
};

// The text argument at `index`, or empty.
inline std::string TextArg(const HostArgs& args, size_t index) {
    return index < args.size() ? TextOf(args[index]) : std::string{};
}

}  // namespace host
