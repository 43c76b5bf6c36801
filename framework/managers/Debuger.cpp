/*
 * Passes log text on only while the current engine's switch is set, and picks colour tags by
 * comparing channels.
 */
#include "framework/managers/Debuger.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace framework {
namespace {
// Colours compare equal when their channels are within rounding of each other.
bool SameColour(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // A squared distance, alpha included: one channel may differ by about 0.00003, while 0.001 is
    // already another colour.
    return dr * dr + dg * dg + db * db + da * da < 1e-9f;
}
struct DebugSwitch {
    bool on = false;
};
}  // namespace

bool& Debuger::debugEnable() { return engine::Engine::Local<DebugSwitch>().on; }

std::string Debuger::ColourTagged(const std::string& text, engine::Color colour) {
    if (SameColour(colour, {0, 1, 0, 1})) return "<color=green>" + text + "</color>";
    if (SameColour(colour, {1, 0.9215686f, 0.01568627f, 1})) return "<color=yellow>" + text + "</color>";
    if (SameColour(colour, {1, 0, 0, 1})) return "<color=red>" + text + "</color>";
    return text;
}

void Debuger::WriteInfo(const std::string& text) {
    // The switch is read at each write, after the caller has built the text, so a costly message
    // costs the same when logging is off.
    if (debugEnable()) engine::Log::Info(text);
}

void Debuger::WriteError(const std::string& text) {
    if (debugEnable()) engine::Log::Error(text);
}

}  // namespace framework
