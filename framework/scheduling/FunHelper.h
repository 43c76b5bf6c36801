#pragma once
// Catch-and-report invokers the scheduler runs every action through. A failure is an exception
// thrown by the callable; it is handed to the `exception` callback when one is given, else
// swallowed. Absent callables are not called.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "framework/helpers/SomeExtend.h"

namespace framework::ClientServerLib {

class FunHelper {
public:
    using ExceptionCallback = std::function<void(const std::exception_ptr&)>;

    template <typename F>
    static void SafeInvoke(const F& action, const ExceptionCallback& exception) {
        if (!detail::IsSet(action)) return;
        try {
            action();
        } catch (...) {
            if (exception) exception(std::current_exception());
        }
    }
    template <typename F, typename A>
    static auto SafeInvoke(const F& func, A&& a, const ExceptionCallback& exception) {
        using R = std::invoke_result_t<const F&, A>;
        if constexpr (std::is_void_v<R>) {
            if (!detail::IsSet(func)) return;
            try {
                func(std::forward<A>(a));
            } catch (...) {
                if (exception) exception(std::current_exception());
            }
        } else {
            if (!detail::IsSet(func)) return R{};
            try {
                return func(std::forward<A>(a));
            } catch (...) {
                if (exception) exception(std::current_exception());
                return R{};
            }
        }
    }
    // Calls fun with no protection.
    template <typename F>
    static auto Do(const F& fun) { return fun(); }
};

}  // namespace framework::ClientServerLib
