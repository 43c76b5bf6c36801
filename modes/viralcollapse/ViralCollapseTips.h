#pragma once
// The Viral Collapse tips demo: the base demo, whose ball handler is the demo rules' own ball
// counter, so the virus spreads on the 3rd, 6th and 9th demo ball; after 6 or 7 demo balls the
// next daub of the demo card brings the serum and wins it.
#include <memory>

#include "engine/Object.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "screens/tips/StageTipsBase.h"

namespace modes {

class LC_CardViralCollapse;

class ViralCollapseTips : public screens::StageTipsBase {
public:
    engine::Ref<LC_CardViralCollapse> cardViralCollapse;  // unused: the base's demo card serves
    std::shared_ptr<GameCoreViralCollapse> gamecoreViralCollapse;  // the demo's rules object

    // Hands every demo ball to the rules' PushOneBall, then runs the base first-frame step.
    void FirstFrameStep() override;
};

}  // namespace modes
