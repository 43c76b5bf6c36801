/*
 * Builds the call intervals, of which the last alone depends on DebugMode.
 */
#include "framework/startup/SysDefine.h"

#include "framework/startup/AppConst.h"

namespace framework {

std::vector<float> SysDefine::callSpeed() { return {8.0f, 6.0f, 5.0f, 4.0f, AppConst::DebugMode() ? 1.0f : 3.0f}; }

}  // namespace framework
