/*
 * Keeps entries sorted by seq so that a binary search finds them. Removal leaves a null hole
 * instead of shifting the rest, and holes are erased only while no walk is running.
 */
#include "engine/RunList.h"

#include <algorithm>

namespace engine {

size_t RunList::LowerBound(uint64_t seq) const {
    return static_cast<size_t>(
        std::lower_bound(entries_.begin(), entries_.end(), seq, [](const Entry& e, uint64_t s) { return e.seq < s; }) -
        entries_.begin());
}

void RunList::Add(Component* component, uint64_t seq) {
    // New components come last; a component activated again goes back to its place.
    if (entries_.empty() || entries_.back().seq < seq) {
        entries_.push_back({seq, component});
        return;
    }
    const size_t i = LowerBound(seq);
    if (i < entries_.size() && entries_[i].seq == seq) {
        if (!entries_[i].component) --holes_;
        entries_[i].component = component;
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), Entry{seq, component});
    // Entries from the insertion point on have shifted, so a running walk must search for its
    // place again; the append above shifts none.
    ++version_;
}

void RunList::Remove(uint64_t seq) {
    const size_t i = LowerBound(seq);
    if (i >= entries_.size() || entries_[i].seq != seq || !entries_[i].component) return;
    entries_[i].component = nullptr;
    ++holes_;
    CompactIfIdle();
}

void RunList::CompactIfIdle() {
    // Waits until at least a quarter of the entries are holes: 3 of 12 compacts, 3 of 13 does not.
    if (walking_ > 0 || holes_ == 0 || holes_ * 4 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
    ++version_;
}

}  // namespace engine
