#pragma once
// The components one frame stage calls (Start, FixedUpdate, Update, LateUpdate), kept in
// creation order as they become and stop being due, so that a frame visits only those instead
// of asking every component whether it is active and enabled. The engine keeps the lists true
// at every moment (Engine::RefreshRunLists); a walk sees the changes made while it runs, as a
// walk over every component checking each one at its turn would: a component that becomes due
// later in the order is visited, one that stops being due before its turn is not.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class RunList {
public:
    // `seq` is the component's place in creation order (unique, increasing).
    void Add(Component* component, uint64_t seq);
    void Remove(uint64_t seq);
    size_t Size() const { return entries_.size() - holes_; }

    // Calls `visit(component)` for every component in the list whose seq lies in [from, to), in
    // creation order, including those added during the walk at a later place than the walk has
    // reached.
    template <typename Visit>
    void ForEach(uint64_t from, uint64_t to, Visit&& visit) {
        ++walking_;
        uint64_t next = from;  // the smallest seq not yet visited
        size_t i = LowerBound(next);
        uint64_t seen = version_;
        while (true) {
            if (seen != version_) {  // entries moved: find the place again
                i = LowerBound(next);
                seen = version_;
            }
            if (i >= entries_.size() || entries_[i].seq >= to) break;
            const Entry entry = entries_[i++];
            next = entry.seq + 1;
            if (entry.component) visit(entry.component);
        }
        --walking_;
        CompactIfIdle();
    }
    template <typename Visit>
    void ForEach(Visit&& visit) {
        ForEach(0, UINT64_MAX, visit);
    }

private:
    struct Entry {
        uint64_t seq;
        Component* component;  // null: removed, kept until the list is compacted
    };
    size_t LowerBound(uint64_t seq) const;
    void CompactIfIdle();

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    uint64_t version_ = 0;  // changes whenever entries move
    int walking_ = 0;
};

}  // namespace engine
