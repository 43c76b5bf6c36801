#pragma once
// Warning fronts used by the scheduler's error handler and the host bridge.
#include <string_view>

namespace framework {

class Util {
public:
    // A warning line, only while AppConst::IsOpenLog() is set.
    static void LogWarning(std::string_view text);
    // A warning line, always.
    static void LogException(std::string_view text);
};

}  // namespace framework
