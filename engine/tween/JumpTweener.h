#pragma once
// Moves a position to an end point in `jumps` arcs of `height` above the straight line. The
// straight movement follows the ease; each arc is a parabola over equal shares of the time.
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

class JumpTweener final : public TweenCore {
public:
    using Getter = std::function<Vector2()>;
    using Setter = std::function<void(Vector2)>;

    JumpTweener(Getter getter, Setter setter, Vector2 end, float height, int jumps, float seconds);
    void ReleaseFunctions() override;

protected:
    void Capture() override;
    void Seek(int loop, double pos) override;

private:
    Getter getter_;
    Setter setter_;
    Vector2 end_;
    Vector2 from_{};
    Vector2 to_{};
    float height_;
    int jumps_;
};

}  // namespace engine
