/*
 * Ties an object's lifetime to a shared token: the constructor points it at the object and the
 * destructor clears it, so holders of the token can tell that the object is gone. Destruction
 * requests are passed to the current engine and do nothing without one.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SmallObjectPool.h"

namespace engine {
namespace {
std::atomic<uint64_t> nextObjectId{1};
}

void DeadRefDereferenced() { Log::Fatal("a weak handle (engine::Ref) dereferenced after its object was destroyed, or never set"); }

Object::Object()
    : life_(std::allocate_shared<LifeToken>(SmallObjectPool::Allocator<LifeToken>{})), id_(nextObjectId++) {
    life_->object = this;
}

void* Object::operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }

void Object::operator delete(void* block, std::size_t size) noexcept { SmallObjectPool::Free(block, size); }

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object) {
    if (!object || object->destroying_ || object->destroyQueued_) return;
    if (Engine* e = Engine::TryCurrent()) {
        e->QueueDestroy(object);
    }
}

void Object::DestroyImmediate(Object* object) {
    // destroyQueued_ is not tested here, so an object waiting for its queued destruction can still
    // be destroyed now.
    if (!object || object->destroying_) return;
    if (Engine* e = Engine::TryCurrent()) e->DestroyNow(object);
}

}  // namespace engine
