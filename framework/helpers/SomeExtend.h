#pragma once
// Extension helpers on sequences: null-safe callbacks, emptiness tests, partial shuffles, random
// subsets, weighted random index, quicksort by a predicate, removal and set tests. A std::vector
// serves both as the growable list and the fixed-length array. Random draws come from the
// engine's uniform generator (integer maximum exclusive, float range inclusive). "Nothing" for a
// sequence result is an empty vector. Nothing here logs.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace framework {

namespace detail {
// Whether an optional callable is present: null pointers, empty std::function and dead
// delegates are absent; any other callable is present.
template <typename F>
bool IsSet(const F& f) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) return f != nullptr;
    else if constexpr (std::is_constructible_v<bool, const F&>) return static_cast<bool>(f);
    else return true;
}
}  // namespace detail

class SomeExtend {
public:
    // Calls `action` with the arguments when it is present; otherwise does nothing.
    template <typename F, typename... A>
    static void MyInvoke(const F& action, A&&... args) {
        if (detail::IsSet(action)) action(std::forward<A>(args)...);
    }

    template <typename C>
    static bool IsEmpty(const C& src) { return std::empty(src); }
    template <typename C>
    static bool IsEmpty(const C* src) { return !src || std::empty(*src); }

    // The last element, or the default value when empty.
    template <typename T>
    static T Last(const std::vector<T>& src) { return src.empty() ? T{} : src.back(); }
    // Removes and returns the last element; the default value when empty.
    template <typename T>
    static T PopTail(std::vector<T>& list) {
        if (list.empty()) return T{};
        T tail = std::move(list.back());
        list.pop_back();
        return tail;
    }
    // A new list with the elements of any sequence, in order.
    template <typename C>
    static auto ToList(const C& array) {
        using T = std::decay_t<decltype(*std::begin(array))>;
        return std::vector<T>(std::begin(array), std::end(array));
    }

    // Exchanges elements a and b; nothing when an index is out of range or a == b.
    template <typename T>
    static void Swap(std::vector<T>& l, int a, int b) {
        const int n = static_cast<int>(l.size());
        if (a < 0 || b < 0 || a >= n || b >= n || a == b) return;
        std::swap(l[static_cast<size_t>(a)], l[static_cast<size_t>(b)]);
    }

    // Folds `func` over the elements from the default value.
    template <typename T, typename F>
    static T Sum(const std::vector<T>& src, F func) {
        T total{};
        for (const T& x : src) total = func(total, x);
        return total;
    }

    // Index of the best element: an element replaces the best when IsChange(best, element) is
    // true; -1 for an empty sequence.
    template <typename T, typename F>
    static int Max(const std::vector<T>& src, F IsChange) {
        if (src.empty()) return -1;
        int best = 0;
        for (size_t i = 0; i < src.size(); ++i)
            if (IsChange(src[static_cast<size_t>(best)], src[i])) best = static_cast<int>(i);
        return best;
    }

    template <typename T>
    static std::vector<T> MyClone(const std::vector<T>& src) { return src; }
    template <typename T, typename F>
    static std::vector<T> MyClone(const std::vector<T>& src, F dothing) {
        if (!detail::IsSet(dothing)) return src;
        std::vector<T> out;
        out.reserve(src.size());
        for (const T& x : src) out.push_back(dothing(x));
        return out;
    }

    // A new array of `count` elements taken from the front of `list` (padded with default
    // values when the list is shorter); with `delet` the taken elements leave the list.
    template <typename T>
    static std::vector<T> GetByCount(std::vector<T>& list, int count, bool delet) {
        if (list.empty() || count < 0) return {};
        const size_t n = static_cast<size_t>(count);
        std::vector<T> out(n);
        if (n < list.size()) {
            std::copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n), out.begin());
            if (delet) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
        } else {
            std::copy(list.begin(), list.end(), out.begin());
            if (delet) list.clear();
        }
        return out;
    }

    // True when some element equals an earlier one (for a text: some character occurs twice).
    template <typename C>
    static bool HaveRepeat(const C& src) {
        for (auto i = std::begin(src); i != std::end(src); ++i)
            for (auto j = std::begin(src); j != i; ++j)
                if (*i == *j) return true;
        return false;
    }
    // True when action(x, y) holds for two elements at different positions.
    template <typename T, typename F>
    static bool HaveRepeat(const std::vector<T>& src, F action) {
        for (size_t i = 0; i < src.size(); ++i)
            for (size_t j = 0; j < src.size(); ++j)
                if (i != j && action(src[i], src[j])) return true;
        return false;
    }

    // True when some element of b is contained in a.
    template <typename T>
    static bool IntersectAB(const std::vector<T>& a, const std::vector<T>& b) {
        for (const T& x : b)
            if (std::find(a.begin(), a.end(), x) != a.end()) return true;
        return false;
    }
    // The elements of b, in b's order, that match some element of a (match(elementOfB,
    // elementOfA)); each element of b at most once.
    template <typename A, typename B, typename F>
    static std::vector<B> GetIntersectAB(const std::vector<A>& a, const std::vector<B>& b, F match) {
        std::vector<B> out;
        for (const B& y : b)
            for (const A& x : a)
                if (detail::IsSet(match) ? match(y, x) : (y == x)) {
                    out.push_back(y);
                    break;
                }
        return out;
    }
    template <typename T>
    static std::vector<T> GetIntersectAB(const std::vector<T>& a, const std::vector<T>& b) {
        return GetIntersectAB(a, b, [](const T& y, const T& x) { return y == x; });
    }

    // Calls action on each element in order; an action returning bool stops after the first
    // element for which it returns false.
    template <typename T, typename F>
    static void Operation(std::vector<T>& src, F action) {
        for (T& x : src) {
            if constexpr (std::is_same_v<std::invoke_result_t<F, T&>, bool>) {
                if (!action(x)) return;
            } else {
                action(x);
            }
        }
    }

    // Removes every element for which f is true, walking from the last index to the first.
    template <typename T, typename F>
    static void RemoveBy(std::vector<T>& list, F f) {
        if (!detail::IsSet(f)) return;
        for (size_t i = list.size(); i-- > 0;)
            if (f(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Removes duplicates in the sense of f(first, other); the first of each group stays, the
    // survivors' order is not kept (tail elements fill the gaps).
    template <typename T, typename F>
    static void DistinctList(std::vector<T>& src, F f) {
        if (!detail::IsSet(f) || src.size() < 2) return;
        const int count = static_cast<int>(src.size());
        int removed = 0;
        for (int index = 0; index < count - 1 - removed; ++index) {
            for (int j = index + 1; j < count - removed;) {
                if (f(src[static_cast<size_t>(index)], src[static_cast<size_t>(j)])) {
                    Swap(src, j, count - 1 - removed);
                    ++removed;
                } else {
                    ++j;
                }
            }
        }
        src.resize(static_cast<size_t>(count - removed));
    }

    // Removes every element contained in exc, keeping the order of the rest.
    template <typename T>
    static void ExceptList_SO(std::vector<T>& src, const std::vector<T>& exc) {
        std::erase_if(src, [&](const T& x) { return std::find(exc.begin(), exc.end(), x) != exc.end(); });
    }
    // The same without keeping the order: a removed element's place is filled from the tail.
    template <typename T>
    static void ExceptList_NSO(std::vector<T>& src, const std::vector<T>& exc) {
        if (src.empty()) return;
        const int count = static_cast<int>(src.size());
        int removed = 0;
        for (int index = 0; index < count - removed;) {
            if (std::find(exc.begin(), exc.end(), src[static_cast<size_t>(index)]) != exc.end()) {
                Swap(src, index, count - 1 - removed);
                ++removed;
            } else {
                ++index;
            }
        }
        src.resize(static_cast<size_t>(count - removed));
    }
    template <typename T>
    static std::vector<T> ExceptArray_SO(const std::vector<T>& src, const std::vector<T>& exc) {
        std::vector<T> copy = src;
        ExceptList_SO(copy, exc);
        return copy;
    }
    template <typename T>
    static std::vector<T> ExceptArray_NSO(const std::vector<T>& src, const std::vector<T>& exc) {
        std::vector<T> copy = src;
        ExceptList_NSO(copy, exc);
        return copy;
    }

    // Quicksort in place: x ends before the pivot exactly when f(pivot, x) is true, so an f
    // answering "first greater than second" sorts ascending.
    template <typename T, typename F>
    static void MySort(std::vector<T>& src, F f) {
        if (!detail::IsSet(f) || src.empty()) return;
        QuickSort(src, 0, static_cast<int>(src.size()) - 1, f);
    }

    // Shuffles the part from index s to the end: for i = s .. n-1, swaps i with a position
    // drawn uniformly from s .. n-1.
    template <typename T>
    static void RandomConfuse(std::vector<T>& src, int s) {
        const int n = static_cast<int>(src.size());
        for (int i = s; i < n; ++i) {
            const int r = engine::Random::Range(s, n);
            Swap(src, r, i);
        }
    }

    // c elements picked without repetition; the whole source, unshuffled, when c >= its size.
    template <typename T>
    static std::vector<T> RandomGet(const std::vector<T>& src, int c) {
        if (c <= 0 || src.empty()) return {};
        if (static_cast<size_t>(c) >= src.size()) return src;
        std::vector<T> copy = src;
        RandomConfuse(copy, 0);
        copy.resize(static_cast<size_t>(c));
        return copy;
    }

    // An index drawn with probability proportional to the weights: r is drawn from 0 .. total
    // (both included) and the first index whose running sum reaches r wins; 0 when none does.
    static int RandomGetIndexByProbability(const std::vector<float>& p);

private:
    template <typename T, typename F>
    static void QuickSort(std::vector<T>& a, int left, int right, F& f) {
        if (left >= right) return;
        const int p = Partition(a, left, right, f);
        QuickSort(a, left, p - 1, f);
        QuickSort(a, p + 1, right, f);
    }
    template <typename T, typename F>
    static int Partition(std::vector<T>& a, int left, int right, F& f) {
        const T pivot = a[static_cast<size_t>(right)];
        int i = left - 1;
        for (int j = left; j < right; ++j) {
            if (f(pivot, a[static_cast<size_t>(j)])) {
                ++i;
                Swap(a, i, j);
            }
        }
        Swap(a, i + 1, right);
        return i + 1;
    }
};

}  // namespace framework
