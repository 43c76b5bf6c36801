#pragma once
// Developer logging, written only while debugEnable() is set (the start-up sequence copies the
// entry component's developer-log switch into it; held per engine, off in a new one). Any value
// is written in its text form.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/helpers/TextOf.h"

namespace framework {

class Debuger {
public:
    static bool& debugEnable();

    template <typename T>
    static void Log(const T& message) { WriteInfo(TextOf(message)); }
    template <typename T>
    static void Log(const T& message, const engine::Object* context) { (void)context; WriteInfo(TextOf(message)); }
    // Wraps the text in a colour tag for green, yellow and red (tested in that order); any
    // other colour writes the bare text.
    template <typename T>
    static void Log(const T& message, engine::Color colour) { WriteInfo(ColourTagged(TextOf(message), colour)); }

    template <typename T>
    static void LogError(const T& message) { WriteError(TextOf(message)); }
    template <typename T>
    static void LogError(const T& message, const engine::Object* context) { (void)context; WriteError(TextOf(message)); }

    static std::string ColourTagged(const std::string& text, engine::Color colour);

private:
    static void WriteInfo(const std::string& text);
    static void WriteError(const std::string& text);
};

}  // namespace framework
