#pragma once
// The developer scene "card-test": the planner test panel beside live cards. Every card-building
// run of the panel (and, when asked, the scene's start) builds a new round of the panel's stage
// and card count, shows its cards on the classic card page, flies their items in and calls the
// planned balls one by one into a ball column; the cells are daubed by tapping them (or by
// auto-daub). The round is a real one: it counts in the record and the planner's statistics.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/views/LC_Ball.h"
#include "core/views/LC_CardBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
}

namespace core {

class CardBingoTest;

class CardTestScene : public engine::Component {
public:
    struct Options {
        int cards = 6;           // the panel's card count at start
        bool buildAtStart = false;
        bool setCardSize = false;  // with buildAtStart: sets the card-size setting first
        bool bigCards = false;
        bool autoDaub = false;
    };
    static constexpr float kBallInterval = 1.0f;
    static constexpr size_t kShownBalls = 7;

    // Loads the scene named by the text of --scene ("name" or "name:options"); false, with
    // `error` set, for options it does not understand.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // Reads "card-test[:CARDS[:small|big[:auto]]]"; false with `error` for anything else.
    static bool ParseOptions(const std::string& scene, Options& options, std::string& error);
    // Builds the scene's objects under a new root canvas (call once, from the scene's build).
    static CardTestScene* Create(const Options& options);

    const std::vector<engine::Ref<LC_CardBase>>& Cards() const { return cards_; }
    CardBingoTest* Panel() const { return panel_.Get(); }
    // Builds a new round of the panel's stage and card count and shows it.
    void BuildLiveRound();
    int BallsCalled() const { return ballsCalled_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearRound();
    void CallNextBall();
    void ShowBall(int number);
    void OnCardsBuilt();

    Options options_;
    engine::Ref<CardBingoTest> panel_;
    engine::Ref<engine::GameObject> cardArea_;
    engine::Ref<engine::GameObject> ballColumn_;
    engine::Ref<engine::Text> ballCount_;
    engine::Ref<engine::GameObject> page_;
    std::vector<engine::Ref<LC_CardBase>> cards_;
    std::deque<engine::Ref<LC_Ball>> balls_;
    float untilNextBall_ = 0.0f;
    int ballsCalled_ = 0;
    bool calling_ = false;
};

}  // namespace core
