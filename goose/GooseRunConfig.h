#pragma once
// One goose stage row at run time, built from a "GooseryConfig" table row. Only the stage and
// its cumulative LifeCycleMax are read; the other columns are kept as the table gives them.
#include <string>
#include <vector>

#include "goose/GooseLifeType.h"

namespace goose {

struct GooseRunConfig {
    int ID = 0;
    GooseLifeType gooseLifeType = GooseLifeType::Egg;
    int LifeCycleMax = 0;  // cumulative growth days at which this stage ends
    std::string FodderInRound;
    std::string rescueInfo;
    bool rewardInfo = false;
    std::vector<int> cellprogess;
};

}  // namespace goose
