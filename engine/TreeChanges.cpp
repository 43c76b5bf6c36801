#include "engine/TreeChanges.h"

#include <atomic>

#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {
namespace {
std::atomic<uint64_t> lastGeneration{0};
uint64_t NewGeneration() { return ++lastGeneration; }
}  // namespace

TreeChanges::TreeChanges() : structure_(NewGeneration()), groups_(structure_), movedEpoch_(NewGeneration()) {}

TreeChanges* TreeChanges::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Changes() : nullptr;
}

void TreeChanges::NoteStructureChanged() {
    FrameDemand::MarkDirty();  // what is shown may differ
    if (TreeChanges* changes = Current()) {
        changes->structure_ = NewGeneration();
        changes->groups_ = changes->structure_;
    }
}

void TreeChanges::NoteGroupsChanged() {
    FrameDemand::MarkDirty();
    if (TreeChanges* changes = Current()) changes->groups_ = NewGeneration();
}

void TreeChanges::NoteMoved(RectTransform& rect) {
    // A transform outside every scene (a layout being built) is part of no tree yet: attaching
    // it is a structure change.
    const GameObject* go = rect.gameObject();
    if (!go || !go->GetScene()) return;
    if (TreeChanges* changes = Current()) changes->AddMoved(rect);
}

void TreeChanges::AddMoved(RectTransform& rect) {
    if (rect.movedEpoch_ == movedEpoch_) return;  // listed already
    rect.movedEpoch_ = movedEpoch_;
    if (moved_.size() < kMovedLimit) moved_.push_back(&rect);
    else movedOverflow_ = true;
}

uint64_t TreeChanges::ClearMoved() {
    moved_.clear();
    movedOverflow_ = false;
    movedEpoch_ = NewGeneration();
    return movedEpoch_;
}

}  // namespace engine
