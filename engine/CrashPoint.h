#pragma once
// Named points in the game's work where a developer or test run can make the process die the
// way a crash or a kill -9 does (SIGKILL: nothing flushed, no destructor runs), so that the next
// start can be checked against what was left on disk. `quindle --crash-at NAME` arms one point;
// a point that is not armed costs one comparison.
//
// The purchase passes, in order: "purchase-dialog-open" (the store's dialog is up),
// "purchase-confirmed" (Buy pressed, nothing written yet), "purchase-order-saved" (the store
// wrote the order), "purchase-goods-saved" (the game wrote the goods and the order's token),
// "purchase-settled" (the store removed the settled order).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class CrashPoint {
public:
    // Arms the point named `name` (empty: none).
    static void Arm(std::string name);
    static const std::string& Armed();

    // Tells the test observer, then ends the process at once when `name` is armed.
    static void Reach(std::string_view name);

    // Test seam: told of every point reached (tests copy the data folder there, which is what a
    // crash at that point would leave behind).
    using Observer = std::function<void(std::string_view name)>;
    static void SetObserverForTest(Observer observer);
};

}  // namespace engine
