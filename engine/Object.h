#pragma once
// Base of everything the engine's tree owns (game objects and components). Each object carries
// a shared life token; weak handles (Ref<T>) and owner-bound callbacks hold the token and read
// the object as gone once it is destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Object;

struct LifeToken {
    Object* object = nullptr;  // null once the object is destroyed
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return id_; }
    // True from the moment destruction begins (OnDisable/OnDestroy already running).
    bool IsDestroyed() const { return destroying_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    // Destroys at the end of the frame (game objects with their children and components).
    static void Destroy(Object* object);
    // Destroys at once.
    static void DestroyImmediate(Object* object);

    // Game objects and components come from the engine's small-object pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

protected:
    Object();

private:
    friend class Engine;
    friend class GameObject;
    void MarkGone() { life_->object = nullptr; }

    std::shared_ptr<LifeToken> life_;
    uint64_t id_;
    bool destroying_ = false;
    bool destroyQueued_ = false;
};

// Ends the process with a "[fatal]" line: a weak handle was dereferenced while it reads null.
[[noreturn]] void DeadRefDereferenced();

// A weak handle: reads as null once the object it names is destroyed. Get() and the bool test
// are the questions; -> and * are for a handle known to be live, and end the process with a
// clear line when it is not (a destroyed or never-set object is never read through).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && life_->object && !life_->object->IsDestroyed() ? ptr_ : nullptr; }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { life_.reset(); ptr_ = nullptr; }

private:
    T* Live() const {
        if (T* object = Get()) [[likely]]
            return object;
        DeadRefDereferenced();
    }

    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

template <typename T>
Ref<T> MakeRef(T* object) { return Ref<T>(object); }

// True when `object` is set and not destroyed ("a destroyed component counts as nothing").
inline bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

}  // namespace engine
