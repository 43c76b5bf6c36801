/*
 * Draws once over the summed weights, then walks the running sum: with weights 1 and 3, a draw of
 * 2.5 passes index 0 and returns 1.
 */
#include "framework/helpers/SomeExtend.h"

namespace framework {

int SomeExtend::RandomGetIndexByProbability(const std::vector<float>& p) {
    if (p.empty()) return 0;
    const float total = Sum(p, [](float a, float b) { return a + b; });
    const float r = engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        running += p[i];
        if (running >= r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace framework
