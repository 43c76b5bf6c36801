#pragma once
// Eased snap scrolling along y (see EasedSnapScroll). Its layout group is the
// VerticalLayoutGroup on the scroll view's content; the step is the preferred height of the
// first LayoutElement below it plus the group's spacing.
//
// Layout property: "centerSpeed" (easing rate per second, 9).
#include "lobby/widgets/EasedSnapScroll.h"

namespace lobby {

class VerticalCenterOnChild : public EasedSnapScroll {
public:
    VerticalCenterOnChild() : EasedSnapScroll(1) {}

protected:
    void Awake() override;
};

}  // namespace lobby
