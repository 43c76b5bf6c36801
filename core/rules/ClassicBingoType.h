#pragma once
// The 13 classic winning patterns as lists of card positions (column + row x 5). Names that
// begin with "col" are horizontal lines (row N), names that begin with "row" are vertical lines
// (column N); "corner" is the four corners. Position lists are computed once per name and
// cached; callers always get their own copy.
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
};

}  // namespace core
