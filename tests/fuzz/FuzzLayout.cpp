// The layout loader: parses the input as a layout file and, when it is one, builds it under the
// headless engine with the UI kit's components (their properties are outside input too).
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Object.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const bool registered = [] {
        fuzz::TheEngine();
        engine::RegisterUiComponents();
        engine::RegisterAnimationComponents();
        return true;
    }();
    (void)registered;
    const auto layout = engine::Layout::Parse(fuzz::Text(data, size), "Fuzz/Layout");
    if (!layout) return 0;
    if (engine::GameObject* root = engine::Layout::Instantiate(*layout, nullptr)) engine::Object::DestroyImmediate(root);
    return 0;
}
