#pragma once
// A Tapjoy client for tests: records connects.
#include <string>
#include <vector>

#include "host/TapjoyClient.h"

namespace host {

class FakeTapjoy : public TapjoyClient {
public:
    bool IsConnected() const override { return connected; }
    void Connect(const std::string& sdkKey) override {
        keys.push_back(sdkKey);
        connected = true;
    }
    bool connected = false;
    std::vector<std::string> keys;
};

}  // namespace host
