/*
 * Gives the panel styles fixed 32-bit values; UIParameter asks for a mask only for Popup.
 */
#pragma once
#include <cstdint>

namespace framework {

enum class UIPanelStyle : int32_t { None = 0, Normal = 1, Popup = 2, Fix = 3 };

}  // namespace framework
