#pragma once
// The desktop stand-in of the host activity. It accepts the Chartboost start ("InitChartBoost"
// with the receiving object's name and operation) and, having no Chartboost network, answers
// every load and show request through that receiver with the matching failure code.
#include <string>

#include "host/MethodTable.h"

namespace host {

class DesktopActivity final : public MethodTable {
public:
    DesktopActivity();

private:
    void Answer(int code) const;
    std::string receiverObject_;
    std::string receiverMethod_;
};

}  // namespace host
