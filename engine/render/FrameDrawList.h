#pragma once
// The draw list of the frame being made. The UI kit clears and fills it in the Render stage of
// every frame; the window (and, at the end of a run, the off-screen renderer) draws it after
// the frame. It holds only values, so it stays valid after the objects that made it are gone.
#include "engine/render/DrawList.h"

namespace engine {

class FrameDrawList {
public:
    static DrawList& Current();
};

}  // namespace engine
