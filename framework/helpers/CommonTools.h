#pragma once
// Assorted helpers: random splitting of a sum, random index sets, dates, version texts, linear
// interpolation and escape decoding. "Nothing" is an empty optional.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/scheduling/DateTime.h"

namespace framework {

class CommonTools {
public:
    // Splits sum into c random integers each in min..max (max -1 means sum); nothing when
    // impossible. Each of the first c-1 parts is drawn uniformly from the range that still
    // lets the remaining parts fit; the last part is what remains.
    static std::optional<std::vector<int>> RandomAlloc(int sum, int c, int max, int min);
    // The integers min .. max-1 shuffled from index 0, first c of them; nothing when c <= 0 or
    // max - min < c.
    static std::optional<std::vector<int>> RandomCreateIndex(int c, int min, int max);

    template <typename T>
    static bool IsBetween(const T& s, const T& mi, const T& ma) { return mi <= s && s <= ma; }

    static bool IsSameDay(const DateTime& time1, const DateTime& time2);
    // Whole days from the date of time1 to the date of time2 (negative when time2 is earlier).
    static int GetIntervalDay(const DateTime& time1, const DateTime& time2);

    // The dot-separated parts as integers, in an array as long as the text (later positions
    // 0); nothing for empty text or a part that does not parse.
    static std::optional<std::vector<int>> VesrionCode(const std::string& src);
    // Whether the server version is newer (compared position by position up to the shorter
    // length; true at the first smaller local number).
    static bool NeedUpdate(const std::string& local, const std::string& server);

    // Replaces every "\uXXXX" escape (hex digits of either case) by its character, in UTF-8.
    static std::string Unicode2String(const std::string& source);

    static double LerpDouble(double a, double b, double n);
    static int64_t LerpLong(int64_t a, int64_t b, double n);
    static int LerpInt(int a, int b, double n);

    // a equals b, or they are equivalent through dic (one is in the other's list, or their
    // lists share an element).
    template <typename T>
    static bool IsSuperEqual(const T& a, const T& b, const std::map<T, std::vector<T>>* dic) {
        if (a == b) return true;
        if (!dic) return false;
        auto ia = dic->find(a);
        auto ib = dic->find(b);
        const std::vector<T>* la = ia == dic->end() ? nullptr : &ia->second;
        const std::vector<T>* lb = ib == dic->end() ? nullptr : &ib->second;
        if (la && std::find(la->begin(), la->end(), b) != la->end()) return true;
        if (lb && std::find(lb->begin(), lb->end(), a) != lb->end()) return true;
        if (la && lb)
            for (const T& x : *la)
                if (std::find(lb->begin(), lb->end(), x) != lb->end()) return true;
        return false;
    }
    template <typename T>
    static bool IsSuperEqualAngle(const T& t, const T& nt, const std::map<T, std::vector<T>>* dic) {
        if (t == nt) return true;
        if (!dic) return false;
        auto it = dic->find(t);
        return it != dic->end() && !it->second.empty() &&
               std::find(it->second.begin(), it->second.end(), nt) != it->second.end();
    }

    template <typename T>
    static void Swap(T& a, T& b) { std::swap(a, b); }
};

}  // namespace framework
