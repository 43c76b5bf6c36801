#pragma once
// A back end that shows frames: the desktop window, the off-screen surface behind screenshots,
// or nothing at all (headless runs that need no pictures).
#include "engine/render/DrawList.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame's list and shows it (or keeps it, off-screen).
    virtual void Render(const DrawList& list) = 0;
};

// Draws nothing and costs nothing.
class NullRenderer final : public Renderer {
public:
    void Render(const DrawList&) override {}
};

}  // namespace engine
