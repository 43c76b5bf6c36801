#pragma once
// Blocks for the engine's many small objects (game objects, their transforms and components,
// and the life tokens of weak handles): one free list per 16-byte size class up to 512 bytes,
// carved from 64 KB chunks that are kept for reuse and never given back, so that building and
// destroying a layout does not go through the general heap for every object. Larger requests
// go to the heap. Under AddressSanitizer every request goes to the heap, so that the sanitizer
// still sees each object's life.
#include <cstddef>
#include <new>

namespace engine {

class SmallObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // An allocator for std::allocate_shared (a shared pointer's object and count in one block).
    template <typename T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <typename U>
        Allocator(const Allocator<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(SmallObjectPool::Allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { SmallObjectPool::Free(p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const Allocator<U>&) const { return true; }
    };
};

}  // namespace engine
