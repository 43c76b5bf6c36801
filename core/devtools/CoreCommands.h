#pragma once
// The round core's developer commands:
//   planner-sim --stage S --cards C --rounds R   the win planner's simulation run on the stage
//       row S of the stage table (any mode); prints the run's result text and one JSON summary
//       line. The room statistics it writes are real.
//   round-sim --stage S --cards C --rounds R     plays R whole rounds logically on the stage row
//       S of the stage table and prints one JSON line per round. It applies the classic patterns,
//       so it refuses a stage of a special mode (those decide their wins on their cards).
// C is a card count the game plays (1 to kMaxCards) and R at most kMaxRounds. Both print each
// round as it is done and repeat their rounds under --seed. `stop` is asked before every round
// and gives the number of a signal that asks the run to end (0: go on); the run then ends
// after the rounds done, with its summary. Both return a process exit code: 0 on success, 1
// when the run cannot be made (unknown stage, no rules class, a special stage for round-sim),
// 2 for bad arguments, 128 + the signal number when stopped.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace core {

class CoreCommands {
public:
    static constexpr int kMaxCards = 6;
    static constexpr int kMaxRounds = 1000000;
    using StopSignal = std::function<int()>;

    static int RunPlannerSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                             const StopSignal& stop = {});
    static int RunRoundSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                           const StopSignal& stop = {});
    // Usage lines of both commands.
    static std::string Help();
};

}  // namespace core
