#pragma once
// Base of plain (non-component) singletons: I() creates the single T on first use and calls its
// Init() once, both under a per-type lock. When Init() throws, the lock is released, the object
// stays stored and the failure reaches the caller.
#include <memory>
#include <mutex>

namespace framework {

template <typename T>
class SingleSysObj {
public:
    virtual ~SingleSysObj() = default;

    static T& I() {
        std::lock_guard<std::mutex> guard(temp);
        if (!i) {
            i = std::make_unique<T>();
            static_cast<SingleSysObj<T>*>(i.get())->Init();
        }
        return *i;
    }

protected:
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> i;
    static inline std::mutex temp;
};

}  // namespace framework
