#pragma once
// Developer measurements of the win planner: a simulation run that plans many rounds for one
// stage and card count and reports the planned bingos per card, and a card-building run that only
// builds cards. Both run the real planner, so the room's stored statistics change as in play.
// As a component it is the tool's panel ("Prefabs/DevTools/CardBingoTest"): stage, card-count
// and round fields, the two runs, and the planner's running statistics whenever a round is
// planned. The panel shows itself only while a host screen (the lobby, or the developer scene)
// is open; it is never part of a normal game screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/devtools/CardBingoTestCtrl_Base.h"
#include "core/rules/GameCore.h"
#include "engine/Delegate.h"
#include "framework/managers/KeyValuesUpdate.h"

namespace core {

class CardBingoTest : public CardBingoTestCtrl_Base {
public:
    int stageId = 0;
    int playCards = 6;
    int roundAmount = 10;
    bool inRun = false;
    // Runs after every card-building run (the developer scene shows the cards of a new round).
    engine::MulticastDelegate<void()> onCardsBuilt;

    // Whether a host screen is open (held per engine); unset: an active object named
    // "LobbyPanel" exists.
    static void SetHostScreenProvider(std::function<bool()> provider);

    // True when no run is in progress and all three fields hold integers.
    bool CanPlay() const;
    void OnAddPBtnClick() override;
    void OnRedueBtnClick() override;
    void OnStartButtonClick() override;
    void OnCheckCreattButtonClick() override;
    void OnSetBgBtnClick() override;
    // The integer of a field's text, or nothing.
    static std::optional<int> FieldInteger(const engine::InputField* field);

    // a / b x 100 cut toward zero to an integer, then / 100 (single precision): the quotient
    // cut to two decimals. Positive or negative infinity gives the smallest 32-bit integer,
    // not-a-number gives 0. `keep` is not used.
    static float GetRote(int a, int b, int keep);
    static float GetRote(float a, float b, int keep);
    // The shortest text that reads back as the same float ("0.16", "12", "-21474836").
    static std::string FloatText(float value);
    static int GetTotalNum(const std::vector<int>& list);
    // The data::GameMode name of the stage field's integer (its digits when no mode has it), or
    // "None" when the field holds no integer.
    static std::string GetRoomType(const std::string& stageField);
    // A new rules object for GameCore::currentThemeType, initialised (it becomes Instance);
    // nothing, with the "CreatFaild" error line, when its class is unknown.
    static std::shared_ptr<GameCore> GetGameCore(data::GameMode gameMode);

    struct SimulationResult {
        bool created = false;      // the rules class could be made
        std::string text;          // the tool's result text
        std::string errorText;     // shown for the one second before the text, when a plan failed
        int roundsDone = 0;        // rounds planned before the run ended or was stopped
        int totalBingos = 0;       // grand sum of planned bingos
        float plannedRate = 0.0f;  // GetRote(totalBingos, roundsDone x cards)
    };
    // Receives the result text piece by piece as the run makes it (the heading, one line per
    // round, the totals), so that a long run can be followed while it goes.
    using TextSink = std::function<void(const std::string& text)>;
    // Plans `rounds` rounds of `cards` cards for the stage `stageId` of mode `mode`. With a sink
    // the text goes there instead of into the result. `stop` is asked before every round; when it
    // says yes the run ends there and the totals cover the rounds done.
    static SimulationResult RunSimulation(int stageId, data::GameMode mode, int cards, int rounds,
                                          const TextSink& sink = {}, const std::function<bool()>& stop = {});
    // The panel's run: `stage` is the mode number, also used as the stage id.
    static SimulationResult RunSimulation(int stage, int cards, int rounds) {
        return RunSimulation(stage, static_cast<data::GameMode>(stage), cards, rounds);
    }
    // Builds `rounds` rounds of cards for stage and mode `stage`; false when the rules class is
    // unknown.
    static bool RunCardBuildingCheck(int stage, int cards, int rounds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void SetUpRound(int stageId, data::GameMode mode, int cards);
    void OnDebugRate(const framework::KeyValuesUpdate* payload);
    engine::Coroutine RunSimulationShown(int stage, int cards, int rounds);
    engine::Coroutine CheckCraet(int stage, int cards, int rounds);
    int FieldOrZero(const engine::InputField* field) const { return FieldInteger(field).value_or(0); }
    void SetResult(const std::string& content);
    bool HostPresent() const;
};

}  // namespace core
