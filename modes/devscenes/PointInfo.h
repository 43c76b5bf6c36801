#pragma once
// A point button of the ring test: a click hands the button itself to `callback`.
#include <functional>

#include "engine/Component.h"

namespace modes {

class PointInfo : public engine::Component {
public:
    std::function<void(PointInfo*)> callback;

protected:
    void Awake() override;

private:
    void OnClick();
};

}  // namespace modes
