#pragma once
// The round core's developer commands:
//   planner-sim --stage S --cards C --rounds R   the win planner's simulation run; prints the
//       run's result text and one JSON summary line. S is a data::GameMode number, also used as the
//       stage id, as the developer tool does. The room statistics it writes are real.
//   round-sim --stage S --cards C --rounds R     plays R whole classic rounds logically on the
//       stage row S of the stage table and prints one JSON line per round.
// Both return a process exit code: 0 on success, 1 when the run cannot be made (unknown mode
// or stage), 2 for bad arguments.
#include <ostream>
#include <string>
#include <vector>

namespace core {

class CoreCommands {
public:
    static int RunPlannerSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static int RunRoundSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    // Usage lines of both commands.
    static std::string Help();
};

}  // namespace core
