/*
 * Turns the names of the winning patterns into position lists and bit masks, and counts how many
 * patterns a set of daubed positions completes. BingoClassicTypes fixes the order that the
 * position table, the mask array and TableIndexOf share, so a change to one must be made in the
 * others. Lists are worked out from the name, masks from the lists, and counting then needs the
 * masks alone.
 */
#include "core/rules/ClassicBingoType.h"

#include <array>
#include <charconv>
#include <map>

#include "core/cards/BoardNumbers.h"
#include "core/rules/GameCore.h"

namespace core {

namespace {
std::map<std::string, std::vector<int>>& dictOfCellId() {
    static std::map<std::string, std::vector<int>> cache;
    return cache;
}

// The digit after a "col"/"row" prefix, or -1.
int LineIndexAfter(const std::string& key, const std::string& prefix) {
    // The digits must use up the whole rest of the key, so "col3x" gives -1, while "col12" gives
    // 12 and is left to the caller's range check.
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return -1;
    int n = -1;
    const char* begin = key.data() + prefix.size();
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(begin, end, n);
    if (ec != std::errc() || ptr != end) return -1;
    return n;
}
}  // namespace

const std::vector<std::string>& ClassicBingoType::BingoClassicTypes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 0; i < 5; ++i) list.push_back(BingoKeyStr_col + std::to_string(i));
        for (int i = 0; i < 5; ++i) list.push_back(BingoKeyStr_row + std::to_string(i));
        list.push_back(BingoKeyStr_diagonal1);
        list.push_back(BingoKeyStr_diagonal2);
        list.push_back(BingoKeyStr_corner);
        return list;
    }();
    return names;
}

std::vector<int> ClassicBingoType::GetClassicBingoCellIndex(const std::string& keyStr) { return CellIndexOf(keyStr); }

// Table index of one of the 13 pattern names, or -1 for any other text.
static int TableIndexOf(const std::string& keyStr) {
    // These numbers repeat the order of BingoClassicTypes: "row3" gives 5 + 3 = 8, the ninth name.
    // With another order there, CellIndexOf would return the wrong pattern.
    if (keyStr.size() == 4 && keyStr[3] >= '0' && keyStr[3] <= '4') {
        if (keyStr.compare(0, 3, "col") == 0) return keyStr[3] - '0';
        if (keyStr.compare(0, 3, "row") == 0) return 5 + (keyStr[3] - '0');
        return -1;
    }
    if (keyStr == "diagonal1") return 10;
    if (keyStr == "diagonal2") return 11;
    if (keyStr == "corner") return 12;
    return -1;
}

const std::vector<int>& ClassicBingoType::CellIndexOf(const std::string& keyStr) {
    // The 13 table names are resolved without the map look-up: planning asks for them often.
    static const std::array<std::vector<int>, 13> table = [] {
        std::array<std::vector<int>, 13> lists;
        const auto& names = BingoClassicTypes();
        for (size_t i = 0; i < lists.size(); ++i) lists[i] = GetClassicBingoCellIndexInfo(names[i]);
        return lists;
    }();
    if (const int index = TableIndexOf(keyStr); index >= 0) return table[static_cast<size_t>(index)];
    auto& cache = dictOfCellId();
    auto it = cache.find(keyStr);
    // Map nodes stay in place when others are added, so references handed out earlier remain
    // valid.
    if (it == cache.end()) it = cache.emplace(keyStr, GetClassicBingoCellIndexInfo(keyStr)).first;
    return it->second;
}

std::vector<int> ClassicBingoType::GetClassicBingoCellIndexInfo(const std::string& keyStr) {
    const int cols = GameCore::BoardColNum();
    const int rows = GameCore::BoardRowNum();
    if (keyStr == BingoKeyStr_corner) return {4, 24, 0, 20};
    if (keyStr == BingoKeyStr_diagonal1) return {24, 18, 12, 6, 0};
    if (keyStr == BingoKeyStr_diagonal2) return {4, 8, 12, 16, 20};
    std::vector<int> positions;
    // "row2" gives 2, 7, 12, 17, 22; "col2" in the branch below gives 14, 13, 12, 11, 10. An index
    // out of range, as in "row7", leaves the list empty.
    if (const int n = LineIndexAfter(keyStr, BingoKeyStr_row); n >= 0 && n < cols) {
        for (int i = 0; i < cols; ++i) positions.push_back(n + i * cols);
    } else if (const int m = LineIndexAfter(keyStr, BingoKeyStr_col); m >= 0 && m < rows) {
        for (int k = rows - 1; k >= 0; --k) positions.push_back(m * rows + k);
    }
    return positions;
}

int ClassicBingoType::CheckForBingoCount(const std::vector<int>& cellsPos) { return CountComplete(MaskOf(cellsPos)); }

const std::array<uint32_t, ClassicBingoType::kPatternCount>& ClassicBingoType::PatternMasks() {
    // From the names' position lists (not from the callers' cache).
    static const std::array<uint32_t, kPatternCount> masks = [] {
        std::array<uint32_t, kPatternCount> all{};
        const auto& names = BingoClassicTypes();
        for (size_t i = 0; i < all.size(); ++i) all[i] = MaskOf(GetClassicBingoCellIndexInfo(names[i]));
        return all;
    }();
    return masks;
}

uint32_t ClassicBingoType::MaskOf(const std::vector<int>& positions) {
    uint32_t mask = 0;
    // The range check keeps the shift defined. The corner list sets bits 0, 4, 20 and 24, which is
    // 0x1100011.
    for (int p : positions)
        if (p >= 0 && p < kCardCells) mask |= 1u << p;
    return mask;
}

int ClassicBingoType::CountComplete(uint32_t mask) {
    int count = 0;
    // An empty mask would match any card, so it is skipped. Both diagonals together also cover the
    // corners and count as 3.
    for (uint32_t pattern : PatternMasks()) count += pattern != 0 && (mask & pattern) == pattern;
    return count;
}

}  // namespace core
