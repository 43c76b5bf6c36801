/*
 * Both fronts write at warning level; LogWarning asks the log switch anew on each call.
 */
#include "framework/managers/Util.h"

#include "engine/Log.h"
#include "framework/startup/AppConst.h"

namespace framework {

void Util::LogWarning(std::string_view text) {
    if (AppConst::IsOpenLog()) engine::Log::Warning(text);
}

void Util::LogException(std::string_view text) { engine::Log::Warning(text); }

}  // namespace framework
