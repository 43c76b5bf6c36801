/*
 * The common path is one atomic read without the lock; a caller that finds null locks, creates the
 * object and publishes its pointer.
 */
#pragma once
// Lazily created plain singleton with double-checked creation under a per-type lock; no Init.
#include <atomic>
#include <memory>
#include <mutex>

namespace framework {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        T* current = instance.load(std::memory_order_acquire);
        if (!current) {
            std::lock_guard<std::mutex> guard(_lock);
            // Read again under the lock, because another thread may have created the object while
            // this one waited.
            current = instance.load(std::memory_order_relaxed);
            if (!current) {
                storage = std::unique_ptr<T>(new T());
                current = storage.get();
                // Published last: a thread that acquires this pointer also sees the finished T.
                instance.store(current, std::memory_order_release);
            }
        }
        return *current;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static inline std::atomic<T*> instance{nullptr};
    static inline std::unique_ptr<T> storage;
    static inline std::mutex _lock;
};

}  // namespace framework
