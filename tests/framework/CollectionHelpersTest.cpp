// List helpers whose exact results other subsystems rely on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "framework/helpers/ArrayHelper.h"
#include "framework/helpers/CommonTools.h"
#include "framework/helpers/DictionaryExtension.h"
#include "framework/helpers/SomeExtend.h"

using namespace framework;

TEST(ArrayHelper, RemoveAndFilter) {
    std::vector<int> balls{1, 2, 2, 3};
    // The 4 is not in the list and is skipped without an error.
    ArrayHelper::Remove(balls, {2, 2, 4});
    EXPECT_EQ(balls, (std::vector<int>{1, 3}));

    std::vector<int> sources{1, 2, 3, 2};
    // A single 2 in the filter removes both occurrences, and the remaining values keep their
    // order.
    ArrayHelper::FilterRepeat(sources, {2});
    EXPECT_EQ(sources, (std::vector<int>{1, 3}));

    std::vector<int> same{5, 6, 7, 5};
    ArrayHelper::RemoveSame(same, {5, 9});
    EXPECT_EQ(same, (std::vector<int>{6, 7}));
    EXPECT_EQ(ArrayHelper::GetSameCount(std::vector<int>{1, 2, 3, 4}, std::vector<int>{2, 4}, [](int x) { return x * 2; }), 2);
}

TEST(ArrayHelper, ExchangeSortsByKey) {
    std::vector<std::pair<int, char>> v{{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    ArrayHelper::AscendOrderBy(v, [](const auto& p) { return p.first; });
    // The letters show where equal keys end up, with 'b' before 'd'. After the descending sort
    // just the two ends are compared, which leaves the order of ties open.
    EXPECT_EQ(v, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'c'}, {3, 'a'}}));
    ArrayHelper::DescendOrderBy(v, [](const auto& p) { return p.first; });
    EXPECT_EQ(v.front().first, 3);
    EXPECT_EQ(v.back().first, 1);
}

TEST(ArrayHelper, BinarySearchWithinBounds) {
    const std::vector<int> sorted{1, 3, 5, 7, 9, 11};
    // Both bounds are inclusive: 11 is found at index 5 with an upper bound of 5. The result is an
    // index into the whole list, or -1.
    EXPECT_EQ(ArrayHelper::BinarySearch(sorted, 0, 5, 7), 3);
    EXPECT_EQ(ArrayHelper::BinarySearch(sorted, 0, 5, 1), 0);
    EXPECT_EQ(ArrayHelper::BinarySearch(sorted, 0, 5, 11), 5);
    EXPECT_EQ(ArrayHelper::BinarySearch(sorted, 0, 5, 4), -1);
    EXPECT_EQ(ArrayHelper::BinarySearch(sorted, 0, 2, 7), -1);  // outside the searched part
    // A lower bound above the upper one is an empty range, so the answer is -1 although 7 does sit
    // at index 3.
    EXPECT_EQ(ArrayHelper::BinarySearch(sorted, 3, 2, 7), -1);
}

TEST(ArrayHelper, DebugTexts) {
    const std::vector<int> v{1, 2};
    // The text has one leading space and two spaces after each value, and the trailing ones are
    // part of the result.
    EXPECT_EQ(ArrayHelper::ListValueToString(v, [](int x) { return x; }), " 1  2  ");
    EXPECT_EQ(ArrayHelper::ListValueToString(std::vector<int>{}, [](int x) { return x; }), "List Count is zero");
    // The cast gives the null pointer a type from which the template can be deduced. Null and
    // empty lists have different texts.
    EXPECT_EQ(ArrayHelper::ListValueToString(static_cast<const std::vector<int>*>(nullptr), [](int x) { return x; }),
              "List Null");
    std::vector<int> unsorted{3, 1, 2};
    EXPECT_EQ(ArrayHelper::ListValueToString(unsorted, [](int x) { return x; }, true), " 1  2  3  ");
    EXPECT_EQ(unsorted, (std::vector<int>{1, 2, 3}));  // the caller's list was sorted
    EXPECT_EQ(ArrayHelper::ListValueToString(std::vector<std::vector<bool>>{{true, false}, {false, true}}),
              "True False \r\nFalse True \r\n");
    EXPECT_EQ(ArrayHelper::ListValueToString(std::vector<std::vector<bool>>{}), "List is Null or Count zero");
}

TEST(ArrayHelper, ObjectToIntSkipsWhatDoesNotParse) {
    const auto objects = nlohmann::json::parse(R"([1, "22", "x", 3.5, " 4 ", "2147483648", -7, true])");
    // "x", 3.5 and true are skipped, and "2147483648" is one more than a 32-bit int can hold.
    // Spaces around a number are accepted, so " 4 " gives 4. Skipped entries leave no gap, so
    // positions in the result don't match the input.
    EXPECT_EQ(ArrayHelper::ObjectToInt(objects), (std::vector<int>{1, 22, 4, -7}));
    EXPECT_TRUE(ArrayHelper::ObjectToInt(nlohmann::json::object()).empty());
    std::unordered_map<int, int> dict{{5, 1}, {1, 2}, {3, 3}};
    std::vector<int> keys;
    for (const auto& [k, v] : ArrayHelper::DictAscendByKey(dict)) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 5}));
    // The first helper takes a fraction, 0.25 of 10 being 2.5. The second takes a distance, so 2
    // units from the origin towards (0, -8) gives y = -2.
    const auto mid = ArrayHelper::GetBetweenPoint({0, 0}, {10, 0}, 0.25f);
    EXPECT_FLOAT_EQ(mid.x, 2.5f);
    EXPECT_FLOAT_EQ(ArrayHelper::GetBetweenPointDis({0, 0}, {0, -8}, 2.0f).y, -2.0f);
}

TEST(SomeExtend, SortMaxAndSwap) {
    std::vector<int> v{3, 1, 2};
    // The callback returns true when a belongs after b, so "a > b" sorts upwards. That is the
    // reverse of what std::sort expects from the same comparison.
    SomeExtend::MySort(v, [](int a, int b) { return a > b; });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    std::vector<int> longer{5, 9, 1, 5, 7, 3, 3, 8};
    SomeExtend::MySort(longer, [](int a, int b) { return a > b; });
    EXPECT_EQ(longer, (std::vector<int>{1, 3, 3, 5, 5, 7, 8, 9}));

    // The result is an index, not a value. The strict comparison keeps the first of equal maxima,
    // so the 5 at index 1 wins over the one at index 2. An empty list gives -1.
    EXPECT_EQ(SomeExtend::Max(std::vector<int>{2, 5, 5}, [](int best, int x) { return x > best; }), 1);
    EXPECT_EQ(SomeExtend::Max(std::vector<int>{}, [](int best, int x) { return x > best; }), -1);

    std::vector<int> s{1, 2, 3};
    // Index 3 is one past the end and -1 is below the start; both swaps are ignored and the list
    // stays as it was.
    SomeExtend::Swap(s, 0, 3);
    SomeExtend::Swap(s, -1, 0);
    EXPECT_EQ(s, (std::vector<int>{1, 2, 3}));
    SomeExtend::Swap(s, 0, 2);
    EXPECT_EQ(s, (std::vector<int>{3, 2, 1}));
}

TEST(SomeExtend, RemovalKeepsOrOrdersAsDescribed) {
    std::vector<int> d{1, 2, 1, 3, 2, 4};
    SomeExtend::DistinctList(d, [](int a, int b) { return a == b; });
    // Index 0: the 1 at 2 swaps with the tail 4 -> 1 2 4 3 2 | 1; index 1: the 2 at 4 swaps
    // with itself (the last live slot) -> 1 2 4 3 | 2 1.
    EXPECT_EQ(d, (std::vector<int>{1, 2, 4, 3}));

    std::vector<int> n{1, 2, 3, 4, 5};
    // Removal fills the gap from the tail: 1 is replaced by 5, giving 5 2 3 4, then 3 by 4, giving
    // 5 2 4. The _SO variant below keeps the original order.
    SomeExtend::ExceptList_NSO(n, {1, 3});
    EXPECT_EQ(n, (std::vector<int>{5, 2, 4}));
    std::vector<int> o{1, 2, 3, 4, 5};
    SomeExtend::ExceptList_SO(o, {1, 3});
    EXPECT_EQ(o, (std::vector<int>{2, 4, 5}));

    std::vector<int> r{1, 2, 3, 4};
    SomeExtend::RemoveBy(r, [](int x) { return x % 2 == 0; });
    EXPECT_EQ(r, (std::vector<int>{1, 3}));

    std::vector<int> list{1, 2, 3};
    // The flag true also removes the taken items from the source list, which is why 3 alone is
    // left.
    EXPECT_EQ(SomeExtend::GetByCount(list, 2, true), (std::vector<int>{1, 2}));
    EXPECT_EQ(list, (std::vector<int>{3}));
    // Asking for more than the list holds pads the result with zeros up to the requested count.
    EXPECT_EQ(SomeExtend::GetByCount(list, 3, true), (std::vector<int>{3, 0, 0}));
    EXPECT_TRUE(list.empty());
}

TEST(SomeExtend, CallbacksTestsAndLookups) {
    int calls = 0;
    std::function<void(int)> empty;
    // Calling an empty std::function directly would throw bad_function_call; MyInvoke skips it,
    // and likewise a null function pointer.
    SomeExtend::MyInvoke(empty, 1);
    SomeExtend::MyInvoke(std::function<void(int)>([&](int x) { calls += x; }), 2);
    void (*nullFn)() = nullptr;
    SomeExtend::MyInvoke(nullFn);
    EXPECT_EQ(calls, 2);

    EXPECT_TRUE(SomeExtend::IsEmpty(std::vector<int>{}));
    EXPECT_TRUE(SomeExtend::IsEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(SomeExtend::IsEmpty(std::string("x")));
    EXPECT_TRUE(SomeExtend::HaveRepeat(std::string("abca")));
    EXPECT_FALSE(SomeExtend::HaveRepeat(std::vector<int>{1, 2, 3}));
    // The result follows the second list, in its order and with its duplicates: 3, 3, then 1, with
    // 4 dropped.
    EXPECT_EQ(SomeExtend::GetIntersectAB(std::vector<int>{1, 2, 3}, std::vector<int>{3, 3, 4, 1}),
              (std::vector<int>{3, 3, 1}));
    std::vector<int> tail{4, 5};
    EXPECT_EQ(SomeExtend::PopTail(tail), 5);
    EXPECT_EQ(SomeExtend::PopTail(tail), 4);
    // An empty list pops as 0, which a caller can't tell from a stored 0. The same goes for TryGet
    // on a missing key.
    EXPECT_EQ(SomeExtend::PopTail(tail), 0);

    std::map<std::string, int> dict{{"a", 1}};
    EXPECT_EQ(DictionaryExtension::TryGet(dict, "a"), 1);
    EXPECT_EQ(DictionaryExtension::TryGet(dict, "b"), 0);
}

TEST(CommonTools, VersionsAndDates) {
    // A missing third part is filled with 0, while an empty or non-numeric text gives no value at
    // all.
    EXPECT_EQ(CommonTools::VesrionCode("1.2"), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(CommonTools::VesrionCode(""));
    EXPECT_FALSE(CommonTools::VesrionCode("1.x"));
    // The first parts, 2 against 1, do not settle it; the walk goes on to 0 against 5 and reports
    // an update.
    EXPECT_TRUE(CommonTools::NeedUpdate("2.0", "1.5"));  // a larger first part does not stop the walk
    EXPECT_FALSE(CommonTools::NeedUpdate("1.0", ""));
    EXPECT_TRUE(CommonTools::NeedUpdate("", "1.0"));
    EXPECT_FALSE(CommonTools::NeedUpdate("1.5", "1.5"));

    const DateTime a = DateTime::FromParts(2024, 2, 28, 23, 30);
    const DateTime b = DateTime::FromParts(2024, 3, 1, 0, 10);
    // Calendar days are counted, not elapsed time. Only 24 hours and 40 minutes pass, but 2024 is
    // a leap year, so the dates go from the 28th over the 29th to March 1.
    EXPECT_EQ(CommonTools::GetIntervalDay(a, b), 2);
    EXPECT_EQ(CommonTools::GetIntervalDay(b, a), -2);
    EXPECT_TRUE(CommonTools::IsSameDay(a, DateTime::FromParts(2024, 2, 28)));
    EXPECT_FALSE(CommonTools::IsSameDay(a, b));

    EXPECT_EQ(CommonTools::Unicode2String("a\\u0041\\u00e9z"), "aA\xC3\xA9z");
    // 5.5 is cut to 5 and not rounded up. In the next line the factor 3 is clamped, so the result
    // stops at the end value 2.
    EXPECT_EQ(CommonTools::LerpInt(0, 10, 0.55), 5);
    EXPECT_EQ(CommonTools::LerpDouble(1, 2, 3), 2);
    const std::map<int, std::vector<int>> eq{{1, {5, 6}}, {2, {6}}};
    EXPECT_TRUE(CommonTools::IsSuperEqual(1, 2, &eq));   // shared equivalent 6
    EXPECT_FALSE(CommonTools::IsSuperEqual(1, 3, &eq));
    // This lookup goes one way: 5 is in the list of 1, but 5 has no list of its own, so the
    // reversed call fails.
    EXPECT_TRUE(CommonTools::IsSuperEqualAngle(1, 5, &eq));
    EXPECT_FALSE(CommonTools::IsSuperEqualAngle(5, 1, &eq));
}
