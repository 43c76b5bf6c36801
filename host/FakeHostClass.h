#pragma once
// A scriptable host class for tests: records every call (method and arguments), answers each
// method with a scripted value (nothing for methods without a script), throws HostError for
// methods told to fail, and sends inbox texts to the game as a device would.
#include <set>
#include <string>

#include "host/FakeTiming.h"
#include "host/MethodTable.h"

namespace host {

class FakeHostClass : public MethodTable {
public:
    HostValue Call(const std::string& method, const HostArgs& args) override;

    void Answer(const std::string& method, HostValue value);
    void FailOn(const std::string& method) { failing_.insert(method); }

    // Sends `text` to the game manager object's inbox operation with the given timing.
    static void SendInbox(const std::string& text, FakeTiming timing = FakeTiming::Now());
    // The inbox text {"tag","code","data"}.
    static std::string InboxText(const std::string& tag, int code, const std::string& data);

protected:
    HostValue Unknown(const std::string& method, const HostArgs& args) override;

private:
    std::set<std::string> failing_;
};

}  // namespace host
