#pragma once
// A scriptable host class for tests: records every call (method and arguments), answers each
// method with a scripted value (nothing by default), throws HostError for methods told to fail,
// and sends inbox texts to the game's manager object as a device would.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/FakeTiming.h"
#include "host/HostObject.h"

namespace host {

class FakeHostClass : public HostObject {
public:
    struct CallRecord {
        std::string method;
        HostArgs args;
    };
    using Handler = std::function<HostValue(const HostArgs& args)>;

    HostValue Call(const std::string& method, const HostArgs& args) override;

    void On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
    void Answer(const std::string& method, HostValue value);
    void FailOn(const std::string& method) { failing_.insert(method); }

    const std::vector<CallRecord>& Calls() const { return calls_; }
    std::vector<CallRecord> CallsOf(const std::string& method) const;
    size_t CountOf(const std::string& method) const { return CallsOf(method).size(); }
    void ClearCalls() { calls_.clear(); }

    // Sends `text` to the game manager object's inbox operation with the given timing.
    static void SendInbox(const std::string& text, FakeTiming timing = FakeTiming::Now());
    // The inbox text {"tag","code","data"}.
    static std::string InboxText(const std::string& tag, int code, const std::string& data);

private:
    std::vector<CallRecord> calls_;
    std::map<std::string, Handler> handlers_;
    std::set<std::string> failing_;
};

}  // namespace host
