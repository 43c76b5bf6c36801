#pragma once
// List helpers: the game's shuffle and random pick, exchange sorts by a key, filters, binary
// search and debug texts. A std::vector serves both as list and as array. Random draws come from
// the engine's uniform generator. Nothing here logs.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Random.h"
#include "framework/helpers/TextOf.h"

namespace framework {

template <typename T, typename K>
using SelectHandler = std::function<K(const T&)>;
template <typename T>
using FindHandler = std::function<bool(const T&)>;

class ArrayHelper {
public:
    // Shuffles in place: every position i swaps with a position drawn from the whole range
    // 0 .. n-1 (not Fisher-Yates, so permutations are not equally likely). Lists of 0 or 1
    // elements are left alone and draw nothing.
    template <typename T>
    static void UpSet(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        if (n <= 1) return;
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Range(0, n);
            if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // The element at a uniform index; the default value for an empty list (callers never
    // pass one).
    template <typename T>
    static T Random(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Exchange sort by a key recomputed at every comparison; not stable.
    template <typename T, typename F>
    static void AscendOrderBy(std::vector<T>& seq, F handler) {
        ExchangeSort(seq, [&](const T& a, const T& b) { return handler(b) < handler(a); });
    }
    template <typename T, typename F>
    static void DescendOrderBy(std::vector<T>& seq, F handler) {
        ExchangeSort(seq, [&](const T& a, const T& b) { return handler(a) < handler(b); });
    }

    // The first element for which handler is true, else the default value.
    template <typename T, typename F>
    static T Find(const std::vector<T>& seq, F handler) {
        for (const T& x : seq)
            if (handler(x)) return x;
        return T{};
    }
    template <typename T>
    static bool Contain(const std::vector<T>& array, const T& t) {
        return std::find(array.begin(), array.end(), t) != array.end();
    }
    // Copies all of t into ts from index 0 (ts grows when shorter).
    template <typename T>
    static void Clone(const std::vector<T>& t, std::vector<T>& ts) {
        if (ts.size() < t.size()) ts.resize(t.size());
        std::copy(t.begin(), t.end(), ts.begin());
    }
    // For each value of needRemoveItems in order, removes its first occurrence from ts.
    template <typename T>
    static void Remove(std::vector<T>& ts, const std::vector<T>& needRemoveItems) {
        for (const T& value : needRemoveItems) {
            auto it = std::find(ts.begin(), ts.end(), value);
            if (it != ts.end()) ts.erase(it);
        }
    }
    // Keeps in sources only the values that notSmae does not contain, in their order.
    static void RemoveSame(std::vector<int>& sources, const std::vector<int>& notSmae) { FilterRepeat(sources, notSmae); }
    template <typename T>
    static void FilterRepeat(std::vector<T>& sources, const std::vector<T>& samble) {
        std::erase_if(sources, [&](const T& x) { return Contain(samble, x); });
    }
    // How many x of sources have handler(x) contained in notSmae.
    template <typename T, typename K, typename F>
    static int GetSameCount(const std::vector<T>& sources, const std::vector<K>& notSmae, F handler) {
        int count = 0;
        for (const T& x : sources)
            if (Contain(notSmae, static_cast<K>(handler(x)))) ++count;
        return count;
    }
    template <typename T>
    static void ReversingOrder(std::vector<T>& list) { std::reverse(list.begin(), list.end()); }
    template <typename T>
    static void SwapPosition(std::vector<T>&) {}

    // The elements of a JSON array whose text form parses as a 32-bit integer, in order.
    static std::vector<int> ObjectToInt(const nlohmann::json& objects);

    // The same entries in ascending key order.
    template <typename M>
    static std::map<int, int> DictAscendByKey(const M& dict) { return std::map<int, int>(dict.begin(), dict.end()); }

    // start + direction(end - start) * (distance * percent), resp. * distance.
    static engine::Vector2 GetBetweenPoint(engine::Vector2 start, engine::Vector2 end, float percent);
    static engine::Vector2 GetBetweenPointDis(engine::Vector2 start, engine::Vector2 end, float distance);

    // Index of findValue within lowIdx..hightIdx (both included) of an ascending list; -1
    // when absent or hightIdx < lowIdx.
    static int BinarySearch(const std::vector<int>& sorted, int lowIdx, int hightIdx, int findValue);

    // Debug text: " " then each selected value followed by two blanks; "List Count is zero"
    // for an empty list ("List Null" for an absent one).
    template <typename T, typename F>
    static std::string ListValueToString(const std::vector<T>& list, F handler) {
        if (list.empty()) return "List Count is zero";
        std::string text = " ";
        for (const T& x : list) text += TextOf(handler(x)) + "  ";
        return text;
    }
    template <typename T, typename F>
    static std::string ListValueToString(const std::vector<T>* list, F handler) {
        if (!list) return "List Null";
        return ListValueToString(*list, handler);
    }
    // With toSord the caller's list is first sorted in place by its natural order.
    template <typename T, typename F>
    static std::string ListValueToString(std::vector<T>& list, F handler, bool toSord) {
        if (toSord) std::sort(list.begin(), list.end());
        return ListValueToString(static_cast<const std::vector<T>&>(list), handler);
    }
    template <typename T>
    static std::string ListValueToString(const std::vector<T>& list) {
        return ListValueToString(list, [](const T& x) { return x; });
    }

    // Debug text of a grid: each value and one blank, each row ended by "\r\n".
    template <typename T, typename F>
    static std::string ListValueToString(const std::vector<std::vector<T>>& grid, F handler) {
        if (grid.empty()) return "List is Null or Count zero";
        std::string text;
        for (const auto& row : grid) {
            for (const T& x : row) text += TextOf(handler(x)) + " ";
            text += "\r\n";
        }
        return text;
    }
    static std::string ListValueToString(const std::vector<std::vector<bool>>& grid) {
        return ListValueToString(grid, [](bool x) { return x; });
    }

private:
    template <typename T, typename Greater>
    static void ExchangeSort(std::vector<T>& seq, Greater outOfOrder) {
        const size_t n = seq.size();
        for (size_t i = 0; i + 1 < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (outOfOrder(seq[i], seq[j])) std::swap(seq[i], seq[j]);
    }
};

}  // namespace framework
