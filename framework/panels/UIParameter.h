#pragma once
// A panel's style and path (no user in the game).
#include <string>

#include "framework/panels/UIPanelStyle.h"

namespace framework {

class UIParameter {
public:
    UIParameter() = default;
    UIParameter(UIPanelStyle uiSyle, std::string path) : Style(uiSyle), Path(std::move(path)) {}
    bool IsNeedMask() const { return Style == UIPanelStyle::Popup; }

    UIPanelStyle Style = UIPanelStyle::None;
    std::string Path;
};

}  // namespace framework
