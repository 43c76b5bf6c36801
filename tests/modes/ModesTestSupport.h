#pragma once
// Fixture of the mode tests: a headless engine stepped in tenths of a second with every layer up
// to the modes registered, the managers started, the UI root built and 1000 chips in a fresh
// record. Two ways into a round:
// - a bench: the mode's rules object and card page built as the play screen builds them, but
//   without the play screen, so that no ball is called unless a test calls one, and a test may
//   set the card's special cells between the planning and the fill;
// - the real play screen through the developer entry (end-to-end rounds).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/GameCore.h"
#include "core/rules/GameCoreFactory.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/GameMode.h"
#include "engine/GameObject.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/support/TestEngine.h"

namespace modes_test {

// The planner's answer a test wants: one entry per card (0 lose, 1 win).
template <typename Rules>
class PlannedRules : public Rules {
public:
    static inline std::vector<int> plan;
    std::vector<int> SelectBingoAmount(int cardCount, const std::vector<int>* = nullptr) override {
        std::vector<int> answer = plan;
        answer.resize(static_cast<size_t>(cardCount), 0);
        this->plannedBingoAmount = answer;
        return answer;
    }
};

class ModeTest : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override;
    void TearDown() override;

    // Builds a round of `mode` on `cards` cards with the registered rules class; `beforeFill`
    // runs after the planning, before the cards are filled. The page sits under the UI root.
    core::GameCore* Bench(data::GameMode mode, int cards, const std::function<void(core::GameCore&)>& beforeFill = {});
    template <typename Card>
    Card* BenchCard(int index) const {
        return index < static_cast<int>(cards_.size()) ? dynamic_cast<Card*>(cards_[static_cast<size_t>(index)].Get())
                                                       : nullptr;
    }
    core::GameCore* Rules() const { return core::GameCore::Instance().get(); }
    // The card's cell at a position, and its view.
    core::Cell* CellAt(int card, int pos) const;
    core::LC_Cell* CellViewAt(const core::LC_CardBase& card, int pos) const;
    // Opens a cell as a daub would have before the fill (mark 3, cell view hidden).
    void PreOpen(int card, int pos, int mark = 3);
    // Daubs the cell at `pos` of a card as a tap of a called number does, and lets the daub end.
    void Daub(core::LC_CardBase& card, int pos);
    // Invokes the round's ball event as the play screen's call interval does.
    void CallBall(int ball);

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds);

    // A real round through the developer entry on `stage` (true when the play screen opened),
    // with auto-daub on.
    bool PlayRound(int stage, int cards);
    // Steps the play screen until its round reaches the summary (or the placeholder).
    bool PlayToSummary(double maxSeconds);
    // PlayRound, then PlayToSummary within `maxSeconds`; a failed step is reported by name.
    bool PlayRoundToSummary(int stage, int cards, double maxSeconds = 600);
    core::LC_CardBase* PlayCard(int index) const;
    // The chips the round's summary pays for bingos (it runs SummaryTheRound), and what the
    // bingos counted on the first `cards` cards are worth.
    int64_t SummaryBingoPay() const;
    int64_t BingoAward(int cards) const;

    // Opens the tips demo of `mode` from the bet screen's entry and steps until its first demo
    // card is filled; nullptr when the panel or its card does not come up.
    screens::StageTipsBase* OpenTipsDemo(data::GameMode mode);
    // Opens the tips demo of `mode` and steps until its first card wins (within `winSeconds`) and
    // a new card replaces it; `atWin` (when given) checks the panel and the won card before the
    // new card comes. The demo's balls of that first cycle, or an empty list after a test failure.
    using TipsWinCheck = std::function<void(screens::StageTipsBase& tips, core::LC_CardBase& demo)>;
    std::vector<int> RunTipsDemoCycle(data::GameMode mode, double winSeconds, const TipsWinCheck& atWin = {});

    // Makes the rules of `mode` answer the planner with `plan` (one entry per card: 0 lose, 1 win).
    template <typename Rules>
    static void UsePlannedRules(data::GameMode mode, std::vector<int> plan) {
        PlannedRules<Rules>::plan = std::move(plan);
        core::GameCoreFactory::Register(core::GameCoreFactory::ClassNameOf(mode),
                                        [] { return std::make_shared<PlannedRules<Rules>>(); });
    }
    // After a round: the round's payout for its bingos equals the sum of the cards' awards.
    void ExpectBingoPayout(int cards) const;

    engine::GameObject* page_ = nullptr;
    std::vector<engine::Ref<core::LC_CardBase>> cards_;
};

// Positions of a card whose cells carry a non-zero mark (open for the walking modes).
std::vector<int> OpenPositions(core::GameCore& rules, int card);
// Whether `from` reaches `to` over the cells of `card` for which `open(pos)` holds (four-way).
bool Connected(int from, int to, const std::function<bool(int pos)>& open);
// Card positions whose numbers are in the round's planned balls.
std::vector<int> PlannedPositions(core::GameCore& rules, int card);
// How many classic patterns of a card the planned balls complete (with the cells daubed at build).
int PlannedPatterns(core::GameCore& rules, int card);
// How many classic patterns of a card are daubed.
int DaubedPatterns(core::GameCore& rules, int card);

}  // namespace modes_test
