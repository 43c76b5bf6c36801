#pragma once
// A host-side class or object reached by method name, the way the game calls into the host
// platform: Call("Pay", {productId}). Unknown methods throw HostError, as a missing bridge
// method does on a device. Implementations answer on the main thread; replies that come later
// go through the HostInbox.
#include <stdexcept>
#include <string>

#include "host/HostValue.h"

namespace host {

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HostObject {
public:
    virtual ~HostObject() = default;
    virtual HostValue Call(const std::string& method, const HostArgs& args) = 0;
};

}  // namespace host
