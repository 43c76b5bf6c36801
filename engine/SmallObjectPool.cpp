#include "engine/SmallObjectPool.h"

#include <array>
#include <atomic>
#include <vector>

namespace engine {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Objects may die on another thread than the one that made them (the last weak handle to a
// life token), so the lists take a spin lock; the engine itself is single-threaded and the lock
// is never contended in practice.
class Pools {
public:
    void* Take(std::size_t sizeClass) {
        Lock lock(busy_);
        FreeBlock*& head = free_[sizeClass];
        if (!head) Refill(sizeClass);
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    void Give(void* block, std::size_t sizeClass) noexcept {
        Lock lock(busy_);
        auto* b = static_cast<FreeBlock*>(block);
        b->next = free_[sizeClass];
        free_[sizeClass] = b;
    }

private:
    struct Lock {
        explicit Lock(std::atomic_flag& flag) : flag_(flag) {
            while (flag_.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Lock() { flag_.clear(std::memory_order_release); }
        std::atomic_flag& flag_;
    };
    void Refill(std::size_t sizeClass) {
        const std::size_t blockBytes = (sizeClass + 1) * kGranule;
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        chunks_.push_back(chunk);
        FreeBlock*& head = free_[sizeClass];
        for (std::size_t at = 0; at + blockBytes <= kChunkBytes; at += blockBytes) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + at);
            b->next = head;
            head = b;
        }
    }

    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    std::array<FreeBlock*, kLargest / kGranule> free_{};
    std::vector<char*> chunks_;  // kept for the life of the process
};

// Made on first use and never destroyed: objects may be freed during static destruction.
Pools& ThePools() {
    static Pools* pools = new Pools();
    return *pools;
}

std::size_t SizeClass(std::size_t size) { return (size == 0 ? 0 : size - 1) / kGranule; }
}  // namespace

void* SmallObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    return ThePools().Take(SizeClass(size));
}

void SmallObjectPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size > kLargest) {
        // Unsized on purpose: clang before 16 leaves sized deallocation off by default.
        ::operator delete(block);
        return;
    }
    ThePools().Give(block, SizeClass(size));
}

}  // namespace engine
