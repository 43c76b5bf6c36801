#pragma once
// Relays the animation event OnAnimComplete(step) of its layout to a callback, when one is set.
#include <functional>

#include "engine/Component.h"

namespace screens {

class LC_LoadingAnim : public engine::Component {
public:
    using DelegateAnimComplete = std::function<void(int step)>;
    DelegateAnimComplete delegateAnimComplete;

    void OnAnimComplete(int step);

protected:
    void Awake() override;
};

}  // namespace screens
