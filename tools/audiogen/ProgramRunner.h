#pragma once
// Runs the Debian programs the clips are made with (espeak-ng, sox, oggenc) directly, without a
// shell, so that no text of a recipe is ever read as a command.
#include <string>
#include <vector>

namespace audiogen {

class ProgramRunner {
public:
    // Runs the program (args[0], looked up on PATH) and waits; true when it exits with 0.
    // Its output is dropped, its error output shown; on failure `error` says what failed.
    static bool Run(const std::vector<std::string>& args, std::string& error);
    // True when the program is on PATH.
    static bool Available(const std::string& program);
};

}  // namespace audiogen
