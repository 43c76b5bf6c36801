/*
 * Registers the layers a suite names, in the order of app::Layers() rather than that of the given
 * string.
 */
#include "tests/support/SuiteLayers.h"

#include "app/Layers.h"

namespace testing_support {
namespace {
bool Names(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        // Compares whole names, so "goose" is not found in "gooses"; without a comma, substr takes
        // the rest.
        if (list.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}
}  // namespace

void RegisterLayers(std::string_view linked) {
    for (const app::Layer& layer : app::Layers())
        if (Names(linked, layer.name)) layer.Register();
}

}  // namespace testing_support
