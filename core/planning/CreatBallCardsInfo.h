#pragma once
// The generator of one round: draws the planned balls and prepares one number builder per card
// whose cells hold only numbers outside the plan; BuildCBD then puts planned balls exactly on
// the positions chosen for a card.
#include <array>
#include <vector>

#include "core/planning/CardGroup.h"
#include "core/planning/ChannelBall.h"

namespace core {

class CreatBallCardsInfo {
public:
    explicit CreatBallCardsInfo(int cardAmount);
    // An empty generator that has drawn nothing yet.
    CreatBallCardsInfo() = default;
    // Draws a new round into this generator, as a new CreatBallCardsInfo(cardAmount) would,
    // reusing the storage of the last round.
    void Reset(int cardAmount);

    std::vector<CardGroup> buildCardGrops;
    ChannelBall channelBall;

    // The planned balls, shuffled.
    std::vector<int> GetBallList() const;
    // A copy of the planned balls by column.
    ChannelBall getChannelBall() const { return channelBall.Clone(); }
    // Tops canClickPos up to otherSelfClickPos positions with random free positions that are
    // not banned, then gives every position of canClickPos a planned ball of its column (each
    // ball at most once on the card). A column that runs out logs "Fill Faild ..." and the
    // position keeps its unplanned number. Returns the card's group.
    CardGroup& BuildCBD(int cardIndex, std::vector<int>& canClickPos, const std::vector<int>& banPosClickPos,
                        int otherSelfClickPos);

private:
    // The card's private pool of planned balls, by column; kept between cards so that filling
    // a card allocates nothing once the lists have grown.
    std::array<std::vector<int>, 5> pool_;
    std::vector<int> noBalls_;  // the pool of a position outside the card: always empty
    std::vector<int> freeScratch_;  // the free positions of the card being topped up
    void RefillPool();
    void TopUpWithFreePositions(const CardGroup& group, std::vector<int>& canClickPos,
                                const std::vector<int>& banPosClickPos, int otherSelfClickPos);
};

}  // namespace core
