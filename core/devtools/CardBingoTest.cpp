/*
 * Measures the win planner by planning rounds with the real rules objects and adding up the
 * bingos, or by building cards only. The static functions do the work and need no panel; the
 * component around them reads the three fields, starts a run as a coroutine and shows its text.
 * inRun keeps a second run from starting until the first has finished showing its result. The runs
 * work through GameCore's static settings, which have to be set before a rules object is made.
 */
#include "core/devtools/CardBingoTest.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/rules/GameCoreFactory.h"
#include "core/rules/RoundSettingsScope.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UT_Helper.h"

namespace core {

using data::GameMode;
using data::GameModeName;

using framework::ArrayHelper;

namespace {
// Converting a float outside the int range is undefined in C++, so those values are caught before
// the cast. Not-a-number fails both range comparisons and therefore needs its own test.
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f || value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Replaces {0}, {1} and so on with the value of that position. A brace without a usable number is
// copied as it stands, so "{7}" with three values stays "{7}". Inserted values are not searched
// for braces again.
std::string Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string::npos) {
            int slot = -1;
            std::from_chars(pattern.data() + i + 1, pattern.data() + close, slot);
            if (slot >= 0 && slot < static_cast<int>(values.size())) {
                text += values[static_cast<size_t>(slot)];
                i = close;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}
}  // namespace

float CardBingoTest::GetRote(int a, int b, int keep) {
    return GetRote(static_cast<float>(a), static_cast<float>(b), keep);
}

float CardBingoTest::GetRote(float a, float b, int) {
    // 7 bingos on 6 cards give 116.67, cut to 116, so 1.16. Zero over zero gives 0, which is what
    // a run stopped before its first round reports.
    const float percent = a / b * 100.0f;
    return static_cast<float>(TruncateToInt(percent)) / 100.0f;
}

std::string CardBingoTest::FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

int CardBingoTest::GetTotalNum(const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }

std::string CardBingoTest::GetRoomType(const std::string& stageField) {
    int value = 0;
    const char* end = stageField.data() + stageField.size();
    auto [ptr, ec] = std::from_chars(stageField.data(), end, value);
    // The whole text has to be the number: "3a", " 3" and "+3" all give "None", since from_chars
    // skips no blanks and takes no plus sign.
    if (stageField.empty() || ec != std::errc() || ptr != end) return "None";
    return GameModeName(static_cast<GameMode>(value));
}

// The argument is not read: the mode comes from GameCore::currentThemeType, so a caller must set
// that first.
std::shared_ptr<GameCore> CardBingoTest::GetGameCore(GameMode) {
    auto core = GameCoreFactory::CreateForMode(GameCore::currentThemeType);
    if (core) core->InitCore();
    return core;
}

void CardBingoTest::SetUpRound(int stageId, GameMode mode, int cards) {
    GameCore::ResetStaticData();
    GameCore::PlayCardNum = cards;
    GameCore::currentThemeType = mode;
    GameCore::currentThemeId = stageId;
}

CardBingoTest::SimulationResult CardBingoTest::RunSimulation(int stageId, GameMode mode, int cards, int rounds,
                                                           const TextSink& sink, const std::function<bool()>& stop) {
    SimulationResult result;
    // Has to stand before SetUpRound, which overwrites the settings.
    const RoundSettingsScope roundSettings;  // this simulation's settings end with it
    SetUpRound(stageId, mode, cards);
    // This first object only shows whether the mode has a rules class; each round below makes its
    // own.
    if (!GetGameCore(GameCore::currentThemeType)) return result;
    result.created = true;

    std::string text;
    auto emit = [&](const std::string& piece) {
        if (sink) sink(piece);
        else text += piece;
    };
    const std::string modeName = GameModeName(GameCore::currentThemeType);
    emit(Fill("测试总局数:{0} 单局卡牌数量: {1} 主题:{2}\r\n", {std::to_string(rounds), std::to_string(cards), modeName}));
    for (int i = 0; i < rounds && !(stop && stop()); ++i) {
        auto core = GameCoreFactory::CreateForMode(GameCore::currentThemeType);
        const std::vector<int> bingoWithCard = core ? core->DebugBingoCreatInfo() : std::vector<int>{};
        // An empty plan ends the run, but the totals are still written for the rounds done before
        // it.
        if (bingoWithCard.empty()) {
            result.errorText = "Error  bingoWithCard==null do break ";
            break;
        }
        const int total = GetTotalNum(bingoWithCard);
        emit(Fill("局数:{0} Bingo分布: {1},比率:{2} \r\n",
                  {std::to_string(i), ArrayHelper::ListValueToString(bingoWithCard, [](int v) { return v; }),
                   FloatText(GetRote(total, cards, 2))}));
        result.totalBingos += total;
        ++result.roundsDone;
    }
    // The stakes in 64 bits: rounds x cards can pass the 32-bit range.
    const int64_t stakes = static_cast<int64_t>(result.roundsDone) * cards;
    // 10 bingos in 10 rounds of 6 cards are 10 over 60, reported as 0.16.
    result.plannedRate = GetRote(static_cast<float>(result.totalBingos), static_cast<float>(stakes), 2);
    emit(Fill("总Bingo数量: {0} 总下注{1}, 比率:{2} \r\n",
              {std::to_string(result.totalBingos), std::to_string(stakes), FloatText(result.plannedRate)}));
    emit("-------测试回合结束-------");
    if (!sink) result.text = text;
    return result;
}

// Unlike RunSimulation this keeps no settings scope, so the stage, mode and card count set here
// stay in force afterwards. Zero rounds build nothing and still return true.
bool CardBingoTest::RunCardBuildingCheck(int stage, int cards, int rounds) {
    SetUpRound(stage, static_cast<GameMode>(stage), cards);
    for (int i = 0; i < rounds; ++i) {
        auto core = GameCoreFactory::CreateForMode(GameCore::currentThemeType);
        if (!core) return false;
        core->PrepareCellBoard_Mode();
        core->CreatCardCallBallData();
    }
    return true;
}

// --- The panel ---

std::optional<int> CardBingoTest::FieldInteger(const engine::InputField* field) {
    if (!field) return std::nullopt;
    const std::string& text = field->GetText();
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text, trailing characters and numbers beyond the int range all count as no integer.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void CardBingoTest::Awake() {
    FindObjs();
    InitUIEvent();
    // The fields get their defaults without a change event.
    if (_stageInputField) _stageInputField->SetTextWithoutNotify(std::to_string(stageId));
    if (_cardInputField) _cardInputField->SetTextWithoutNotify(std::to_string(playCards));
    if (_roundInputField) _roundInputField->SetTextWithoutNotify(std::to_string(roundAmount));
    SetResult("");
}

void CardBingoTest::Start() {
    if (_lifeRate) _lifeRate->SetText("");
    framework::MessageCenter::AddMsgListener(framework::MessageType::DebugRate,
                                             engine::Delegate<void(const framework::KeyValuesUpdate*)>::Bind(this, &CardBingoTest::OnDebugRate));
}

void CardBingoTest::OnDestroy() {
    // The delegate is bound to the same object and method as in Start, so that it matches the
    // listener added there; messages must not reach a destroyed panel.
    framework::MessageCenter::RemoveMsgListener(framework::MessageType::DebugRate,
                                                engine::Delegate<void(const framework::KeyValuesUpdate*)>::Bind(this, &CardBingoTest::OnDebugRate));
}

void CardBingoTest::OnDebugRate(const framework::KeyValuesUpdate* payload) {
    if (!payload || !_lifeRate) return;
    // The text may arrive as a string object or as a character pointer. A null pointer clears the
    // label, and a payload of another type leaves it as it was.
    if (const auto* text = payload->ValuesAs<std::string>()) _lifeRate->SetText(*text);
    else if (const auto* chars = payload->ValuesAs<const char*>()) _lifeRate->SetText(*chars ? *chars : "");
}

namespace {
struct HostScreen {
    std::function<bool()> provider;
};
}  // namespace

void CardBingoTest::SetHostScreenProvider(std::function<bool()> provider) {
    engine::Engine::Local<HostScreen>().provider = std::move(provider);
}

bool CardBingoTest::HostPresent() const {
    // A provider, once set, decides alone; the search for the lobby object is only the fallback.
    if (const auto& provider = engine::Engine::Local<HostScreen>().provider) return provider();
    return engine::GameObject::FindInScenes("LobbyPanel") != nullptr;
}

bool CardBingoTest::CanPlay() const {
    return !inRun && FieldInteger(_stageInputField) && FieldInteger(_cardInputField) && FieldInteger(_roundInputField);
}

void CardBingoTest::Update() {
    if (_stageTypeTexdt && _stageInputField) {
        const std::string mode = GetRoomType(_stageInputField->GetText());
        // The label is written only when the mode name has changed, as this runs every frame.
        if (_stageTypeTexdt->GetText() != mode) _stageTypeTexdt->SetText(mode);
    }
    if (_startButton) _startButton->SetInteractable(CanPlay());
    if (_setBgBtnText && _backGround)
        _setBgBtnText->SetText(_backGround->gameObject()->ActiveInHierarchy() ? "Close" : "Open");
    // Losing the host screen hides both the button and the panel's background. When it comes back
    // only the button returns, and the background stays closed until that is pressed.
    if (!HostPresent()) {
        if (_setBgBtn) framework::UT_Helper::SetActive(_setBgBtn->gameObject(), false);
        if (_backGround) framework::UT_Helper::SetActive(_backGround->gameObject(), false);
    } else if (_setBgBtn) {
        framework::UT_Helper::SetActive(_setBgBtn->gameObject(), true);
    }
}

void CardBingoTest::OnAddPBtnClick() {
    if (!_stageInputField) return;
    const int value = FieldOrZero(_stageInputField);
    // Steps up to 21 at most: 20 and anything above give 21. A text that is no integer counts as 0
    // and becomes 1.
    _stageInputField->SetText(std::to_string(value >= 20 ? 21 : value + 1));
}

void CardBingoTest::OnRedueBtnClick() {
    if (!_stageInputField) return;
    _stageInputField->SetText(std::to_string(std::max(0, FieldOrZero(_stageInputField) - 1)));
}

void CardBingoTest::OnSetBgBtnClick() {
    if (_backGround) _backGround->gameObject()->SetActive(!_backGround->gameObject()->ActiveSelf());
}

void CardBingoTest::SetResult(const std::string& content) {
    if (_resultInfo) _resultInfo->SetText(content);
}

void CardBingoTest::OnStartButtonClick() {
    if (inRun) return;
    const int s = FieldOrZero(_stageInputField), c = FieldOrZero(_cardInputField), r = FieldOrZero(_roundInputField);
    // The field values are copied into the coroutine, so edits made during the run do not affect
    // it.
    StartCoroutine([this, s, c, r]() -> engine::Coroutine { return RunSimulationShown(s, c, r); });
}

engine::Coroutine CardBingoTest::RunSimulationShown(int stage, int cards, int rounds) {
    SetResult("Running...");
    inRun = true;
    // The whole simulation runs before the first wait, so the frame lasts until it is done. The
    // wait then leaves an error text visible for one second before the result replaces it.
    const SimulationResult result = RunSimulation(stage, cards, rounds);
    if (!result.errorText.empty()) SetResult(result.errorText);
    co_await engine::WaitForSeconds{1.0f};
    SetResult(result.text);
    inRun = false;
}

void CardBingoTest::OnCheckCreattButtonClick() {
    if (inRun) return;
    const int s = FieldOrZero(_stageInputField), c = FieldOrZero(_cardInputField), r = FieldOrZero(_roundInputField);
    StartCoroutine("CheckCraet", [this, s, c, r]() -> engine::Coroutine { return CheckCraet(s, c, r); });
}

engine::Coroutine CardBingoTest::CheckCraet(int stage, int cards, int rounds) {
    SetResult("Running...");
    inRun = true;
    // Shows the stage really used, as a text that was no integer became 0. Listeners of
    // onCardsBuilt can read the field afterwards.
    if (_stageInputField) _stageInputField->SetTextWithoutNotify(std::to_string(stage));
    RunCardBuildingCheck(stage, cards, rounds);
    co_await engine::WaitForSeconds{0.02f};
    SetResult("...");
    inRun = false;
    // Comes last, after inRun is cleared, so listeners find the panel idle and can build a round
    // of their own.
    onCardsBuilt.Invoke();
}

}  // namespace core
