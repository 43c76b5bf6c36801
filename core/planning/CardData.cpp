/*
 * Turns sets of cells into a map from position to ball. Cells are first sorted into the use,
 * forbidden, free and left sets; the fill methods then draw balls column by column from a pool the
 * caller passes in, and CheckSelf completes what is still empty. A drawn ball leaves its pool, so
 * fills that share a pool do not hand out the same entry twice.
 */
#include "core/planning/CardData.h"

#include "core/cards/BoardNumbers.h"
#include "core/rules/GameCore.h"
#include "engine/Log.h"
#include "framework/helpers/RandTools.h"

namespace core {

using framework::RandTools;

// The list must not be empty; the callers here test that first. The value is removed, so repeated
// calls draw without replacement.
int CardData::TakeRandom(std::vector<int>& list) {
    const int pick = RandTools::GetRandowInt32WithMax(static_cast<int>(list.size()), false);
    const int value = list[static_cast<size_t>(pick)];
    list.erase(list.begin() + pick);
    return value;
}

// The loop runs to the map's size, not to 25: with positions 0 and 3 filled it returns two
// entries, the ball of 0 and a 0 for position 1.
std::vector<int> CardData::GetCellList() const {
    std::vector<int> balls;
    for (int p = 0; p < static_cast<int>(CellBallDictionary.size()); ++p) {
        auto it = CellBallDictionary.find(p);
        balls.push_back(it == CellBallDictionary.end() ? 0 : it->second);
    }
    return balls;
}

void CardData::Creat25Cell() { CellBallsList.assign(kCardCells, -1); }

void CardData::SelectFreeCellFromLeftCell(int channelIndex, int amount) {
    std::vector<int>& left = cell_list_left.GetCellList(channelIndex);
    for (int i = 0; i < amount && !left.empty(); ++i) AddFreeCell(TakeRandom(left));
}

void CardData::FillCell(ChannelCell& cellBuff, ChannelBall& ballBuff, ChannelBall* channelBall) {
    for (int ch = 0; ch < 5; ++ch) {
        for (int position : cellBuff.GetCellList(ch)) {
            std::vector<int>& balls = ballBuff.GetBallList(ch);
            // The break ends this column only; the next column goes on with its own balls.
            if (balls.empty()) {
                engine::Log::Warning("fill cell overflow");
                break;
            }
            // The draw comes before the repeat test, so a position that already has a ball keeps
            // it while the drawn one still leaves the pool.
            const int ball = TakeRandom(balls);
            if (CellBallDictionary.count(position) > 0) {
                engine::Log::Warning("find repeat cell:" + std::to_string(position));
                continue;
            }
            CellBallDictionary[position] = ball;
            if (channelBall) channelBall->Add(ch, ball);
        }
    }
}

void CardData::CheckSelf() {
    if (!GameCore::Instance()) {
        engine::Log::Error("CardData::CheckSelf needs a live rules object");
        return;
    }
    // The list is rebuilt from the full board because earlier contents may not match the map;
    // removing the card's balls leaves the candidates that cause no duplicate.
    ball_List_NotOnCard = ChannelBall{};
    ball_List_NotOnCard.ResetWithBoardModel();
    for (const auto& [position, ball] : CellBallDictionary) ball_List_NotOnCard.RemoveItem(ball);
    for (int position : GameCore::Instance()->CheckDictStates(CellBallDictionary, kCardCells)) {
        // Position % 5 is the column, so position 13 draws from column 3. A column with no
        // candidates leaves the position unfilled.
        std::vector<int>& balls = ball_List_NotOnCard.GetBallList(position % 5);
        if (!balls.empty()) CellBallDictionary[position] = TakeRandom(balls);
    }
}

}  // namespace core
