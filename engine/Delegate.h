#pragma once
// Delegates with identity. Two delegates are equal when they name the same target and the same
// operation, so listeners can be removed and delayed calls cancelled by handing in a new
// delegate for the same method. A delegate whose target is an engine object is bound to that
// object's life: once the object is destroyed the delegate is dead and calling it does nothing.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A member function of an object: identity is (object, method).
    template <typename T>
    static Delegate Bind(T* target, R (T::*method)(Args...)) {
        Delegate d;
        d.fn_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        d.target_ = target;
        d.SetKeyBytes(method);
        d.BindLife(target);
        return d;
    }
    template <typename T>
    static Delegate Bind(T* target, R (T::*method)(Args...) const) {
        Delegate d;
        d.fn_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        d.target_ = target;
        d.SetKeyBytes(method);
        d.BindLife(target);
        return d;
    }
    // A callable owned by `owner`, named by `key`: identity is (owner, key).
    template <typename T, typename F>
    static Delegate Keyed(T* owner, std::string key, F&& fn) {
        Delegate d;
        d.fn_ = std::function<R(Args...)>(std::forward<F>(fn));
        d.target_ = owner;
        d.name_ = std::move(key);
        d.BindLife(owner);
        return d;
    }
    // A free function: identity is the function.
    static Delegate Function(R (*fn)(Args...)) {
        Delegate d;
        d.fn_ = fn;
        d.target_ = reinterpret_cast<const void*>(fn);
        return d;
    }
    // Any callable, optionally bound to an owner's life. Equal only to copies of itself.
    template <typename F>
    static Delegate Lambda(F&& fn, const Object* owner = nullptr) {
        Delegate d;
        d.fn_ = std::function<R(Args...)>(std::forward<F>(fn));
        d.unique_ = NextUnique();
        if (owner) {
            d.life_ = owner->Life();
            d.bound_ = true;
        }
        return d;
    }

    bool IsEmpty() const { return !fn_; }
    // False when empty or when its target object is destroyed.
    bool IsAlive() const {
        if (!fn_) return false;
        return !bound_ || (life_ && life_->object && !life_->object->IsDestroyed());
    }
    explicit operator bool() const { return IsAlive(); }

    // Calls the target when alive; otherwise returns a default value.
    R operator()(Args... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (unique_ != 0 || other.unique_ != 0) return unique_ == other.unique_;
        return target_ == other.target_ && key_ == other.key_ && name_ == other.name_ && fn_ && other.fn_;
    }

private:
    template <typename T>
    void BindLife(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) {
                life_ = static_cast<const Object*>(target)->Life();
                bound_ = true;
            }
        }
    }
    template <typename M>
    void SetKeyBytes(M method) {
        static_assert(sizeof(M) <= sizeof(key_), "member pointer too large");
        std::memcpy(key_.data(), &method, sizeof(M));
    }
    static uint64_t NextUnique() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::function<R(Args...)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    std::string name_;
    uint64_t unique_ = 0;
    std::shared_ptr<LifeToken> life_;
    bool bound_ = false;
};

// An ordered list of delegates. Invoke calls them in the order they were added, over a snapshot
// taken at the start of the call; Remove takes out the last occurrence, as multicast delegates do.
template <typename Signature>
class MulticastDelegate;

template <typename... Args>
class MulticastDelegate<void(Args...)> {
public:
    using Item = Delegate<void(Args...)>;

    void Add(Item item) {
        if (!item.IsEmpty()) items_.push_back(std::move(item));
    }
    // Removes the last entry equal to `item`; returns whether one was found.
    bool Remove(const Item& item) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (*it == item) {
                items_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    bool Contains(const Item& item) const {
        for (const auto& i : items_)
            if (i == item) return true;
        return false;
    }
    void Clear() { items_.clear(); }
    size_t Count() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }

    void Invoke(Args... args) {
        const std::vector<Item> snapshot = items_;
        for (const auto& item : snapshot) item(args...);
        PruneDead();
    }
    void operator()(Args... args) { Invoke(args...); }

    MulticastDelegate& operator+=(Item item) { Add(std::move(item)); return *this; }
    MulticastDelegate& operator-=(const Item& item) { Remove(item); return *this; }

private:
    void PruneDead() {
        std::erase_if(items_, [](const Item& i) { return !i.IsAlive(); });
    }
    std::vector<Item> items_;
};

}  // namespace engine
