#pragma once
// The 13 classic winning patterns as lists of card positions (column + row x 5). Names that
// begin with "col" are horizontal lines (row N), names that begin with "row" are vertical lines
// (column N); "corner" is the four corners. Position lists are computed once per name and
// cached; callers always get their own copy. Each pattern is also a 25-bit mask (bit p for
// position p), checked against a card's daub mask; the names stay for texts and logs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

class ClassicBingoType {
public:
    static inline const std::string BingoKeyStr_corner = "corner";
    static inline const std::string BingoKeyStr_diagonal1 = "diagonal1";
    static inline const std::string BingoKeyStr_diagonal2 = "diagonal2";
    static inline const std::string BingoKeyStr_row = "row";
    static inline const std::string BingoKeyStr_col = "col";

    // The 13 names in table order: col0..col4, row0..row4, diagonal1, diagonal2, corner.
    static const std::vector<std::string>& BingoClassicTypes();

    // The pattern's positions as a new list (cached per name).
    static std::vector<int> GetClassicBingoCellIndex(const std::string& keyStr);
    // The cached list itself, for callers that only read it.
    static const std::vector<int>& CellIndexOf(const std::string& keyStr);
    // Computes the positions of a name; a name of no known form gives an empty list.
    static std::vector<int> GetClassicBingoCellIndexInfo(const std::string& keyStr);
    // How many of the 13 patterns have all their positions in cellsPos.
    static int CheckForBingoCount(const std::vector<int>& cellsPos);

    static constexpr int kPatternCount = 13;
    // The masks of the 13 patterns, in the order of BingoClassicTypes().
    static const std::array<uint32_t, kPatternCount>& PatternMasks();
    // The positions 0..24 of the list as a mask (others are left out).
    static uint32_t MaskOf(const std::vector<int>& positions);
    // How many of the 13 patterns are complete in the mask.
    static int CountComplete(uint32_t mask);
};

}  // namespace core
