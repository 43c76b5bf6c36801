/*
 * Reads the "guideList" array of a layout into guideList, keeping the order of its entries and
 * warning about what it cannot use.
 */
#include "screens/widgets/MakeGuide.h"

#include <nlohmann/json.hpp>

#include "engine/ui/PropertyReader.h"

namespace screens {

void MakeGuide::ApplyProperties(const nlohmann::json& properties) {
    const engine::PropertyReader reader(properties, *this);
    const auto it = properties.find("guideList");
    if (it == properties.end()) return;
    if (!it->is_array()) {
        reader.Warn("guideList", "is not a list");
        return;
    }
    for (const nlohmann::json& entry : *it) {
        // Checked before each entry is read, so a full list ends the loop with a single warning.
        // Skipped entries do not count towards the limit.
        if (guideList.size() == kMaxEntries) {
            reader.Warn("guideList", "is longer than " + std::to_string(kMaxEntries) + " entries; the rest are ignored");
            break;
        }
        if (!entry.is_object()) {
            reader.Warn("guideList", "holds an entry that is not an object");
            continue;
        }
        // Each entry gets its own reader, so "go" and "hierarchyPath" are looked up inside the
        // entry.
        const engine::PropertyReader item(entry, *this);
        guideList.emplace_back(item.Node("go"), item.String("hierarchyPath", ""));
    }
}

}  // namespace screens
