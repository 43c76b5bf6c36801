#pragma once
// The top bar of the goals and ranking panels: a fresh copy of the game's top bar under
// `parent`, in its Back form, whose back button runs `back`. Nothing when there is no parent.
#include "engine/Delegate.h"

namespace engine {
class RectTransform;
}

namespace lobby {

struct MetaTopBar {
    static void LoadBack(engine::RectTransform* parent, engine::Delegate<void()> back);
};

}  // namespace lobby
