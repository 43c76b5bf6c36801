/*
 * Holds the registered entries in one function-local list, built at first use, so registering does
 * not depend on the order of static initialization.
 */
#include "framework/panels/BinderRegistry.h"

#include <algorithm>

namespace framework {
namespace {
std::vector<BinderRegistry::Entry>& Binders() {
    static std::vector<BinderRegistry::Entry> entries;
    return entries;
}
}  // namespace

void BinderRegistry::Register(Entry entry) {
    auto& all = Binders();
    auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.name == entry.name; });
    // A known name is overwritten in place and keeps its position.
    if (it != all.end()) *it = std::move(entry);
    else all.push_back(std::move(entry));
}

const std::vector<BinderRegistry::Entry>& BinderRegistry::Entries() { return Binders(); }

}  // namespace framework
