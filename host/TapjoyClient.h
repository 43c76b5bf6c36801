#pragma once
// The Tapjoy client: whether it is connected, and connecting with an SDK key.
#include <string>

namespace host {

class TapjoyClient {
public:
    virtual ~TapjoyClient() = default;
    virtual bool IsConnected() const = 0;
    virtual void Connect(const std::string& sdkKey) = 0;
};

}  // namespace host
