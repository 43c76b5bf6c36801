#pragma once
// Every clip name the game plays, for the shipped resources and their checks: the effect names
// of SoundType and SysDefine, the names the callers make (the called ball's number "1".."75",
// the countdown "321go3".."321go1", "ready" and "go", "bingo" followed by the bingo count) and
// the background tracks.
#include <string>
#include <vector>

namespace framework {

class SoundCatalogue {
public:
    // Effect names, each once, in catalogue order.
    static const std::vector<std::string>& EffectNames();
    // The background tracks: "bg_1" to "bg_4" and "background".
    static const std::vector<std::string>& MusicNames();
    // The column letter a caller says before a ball's number: B 1-15, I 16-30, N 31-45,
    // G 46-60, O 61-75; 0 for a number outside 1..75.
    static char ColumnLetter(int number);
};

}  // namespace framework
