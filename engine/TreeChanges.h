#pragma once
// What changed in the object tree since per-frame work last looked, so that the work is redone
// only when its result may differ: the pointer's raycast, the order canvases draw in, the layout
// components' order, the canvas-group effect each object inherits. The tree and the UI kit call
// the Note functions where the change happens; the readers compare generations. Every structure
// or group note also marks the frame dirty (FrameDemand): what is shown may differ.
//
// Generations come from one counter for the whole process, so a value seen under one engine is
// never seen again under another.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

class TreeChanges {
public:
    TreeChanges();

    // The tree's shape or what the UI kit finds in it changed: an object was activated or
    // deactivated, re-parented, moved among its siblings, created or destroyed; a UI component
    // was added, removed, enabled or disabled; or a flag changed that decides what the pointer
    // can hit or the order canvases draw in.
    static void NoteStructureChanged();
    // A canvas group's alpha or interactable flag changed (what the pointer hits does not).
    static void NoteGroupsChanged();
    // A transform's placement, size, scale or rotation changed: it and its subtree moved.
    static void NoteMoved(RectTransform& rect);

    // Changes with every structure note.
    uint64_t StructureGeneration() const { return structure_; }
    // Changes with every structure or group note.
    uint64_t GroupGeneration() const { return groups_; }

    // The transforms that moved since the last ClearMoved (each once; their subtrees moved with
    // them). Read it only while StructureGeneration is what it was at that ClearMoved: a
    // destroyed transform may still be listed, and a destruction is a structure change.
    const std::vector<RectTransform*>& Moved() const { return moved_; }
    // True when more moved than the list keeps: treat everything as moved.
    bool MovedOverflowed() const { return movedOverflow_; }
    // Starts a new list; returns its number (a reader that finds another number next time knows
    // someone else cleared the list in between).
    uint64_t ClearMoved();
    uint64_t MovedEpoch() const { return movedEpoch_; }

    // This engine's record, or null outside any engine.
    static TreeChanges* Current();

private:
    static constexpr size_t kMovedLimit = 256;
    void AddMoved(RectTransform& rect);

    uint64_t structure_ = 0;
    uint64_t groups_ = 0;
    std::vector<RectTransform*> moved_;
    bool movedOverflow_ = false;
    uint64_t movedEpoch_ = 1;
};

}  // namespace engine
