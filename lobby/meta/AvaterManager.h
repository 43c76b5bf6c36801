#pragma once
// A leftover of the lobby: receives an avatar result from the host side and ignores it.
#include <string>

#include "engine/Component.h"

namespace lobby {

class AvaterManager : public engine::Component {
public:
    void OnAvaterCallBack(const std::string&) {}
};

}  // namespace lobby
