// The host inbox: the input is one host reply, delivered to the bridge manager's inbox
// operation with a handler registered under the tags the game uses and one of its own.
#include <cstdint>
#include <string>

#include "services/SDKManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static services::SDKManager* manager = [] {
        engine::Engine& e = fuzz::TheEngine();
        auto* m = services::SDKManager::Instance();
        e.Step(1.0 / 60.0);  // Start registers the game's own tags
        m->AddEvent("fuzz", [](int32_t code, const std::optional<std::string>& text,
                               const std::optional<std::string>& token) {
            volatile size_t sink = static_cast<size_t>(code) + (text ? text->size() : 0) + (token ? token->size() : 0);
            (void)sink;
        });
        return m;
    }();
    manager->AndroidToGame(fuzz::Text(data, size));
    return 0;
}
