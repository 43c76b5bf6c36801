/*
 * Draws bags of three power-up cards and lets the player page through the bags drawn so far. Two
 * sets of cards take turns, one on show and one waiting at the side, and SwapSets exchanges them
 * after a slide. A draw runs PaperBag_Add, then CardFlip, which rolls the bag and stores it in
 * _paperBagList, then DrawFlashCard; TurnPage slides through the same list. _bLockOperation keeps
 * a second move from starting during a slide or the first half of a flip. The help and warning
 * overlays share DropIn and LiftOut.
 */
#include "screens/powerup/PowerupsPanel.h"

#include <nlohmann/json.hpp>

#include "data/RecordManager.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PropertyReader.h"
#include "framework/helpers/RandTools.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"
#include "screens/powerup/PowerSprites.h"
#include "screens/widgets/TopBarHooks.h"

namespace screens {

using data::ObjectType;
using engine::Tweens;
using framework::UIManager;
using framework::UIPanelType;

namespace {

enum class Tier { Common, Rare, Super };

// The kinds of each tier, in the order the picks index them.
std::vector<ObjectType> TierList(Tier tier) {
    switch (tier) {
        case Tier::Common: return {ObjectType::EXP, ObjectType::Chips};
        case Tier::Rare: return {ObjectType::NumberMore, ObjectType::DoubleXp, ObjectType::LightenOneCell};
        case Tier::Super: return {ObjectType::DirectBingo, ObjectType::LightenTwoCell, ObjectType::DoublePayout};
    }
    return {};
}

using Bands = std::array<Tier, 3>;

// The tiers of cards 0, 1 and 2 for a roll of 1 to 100. The common tier has two kinds only, so
// the lowest standard band takes its third card from the rare tier.
Bands StandardBands(int roll) {
    // Of the 100 rolls, 1 to 60 give two common cards and a rare one, 61 to 100 one card of each
    // tier.
    if (roll <= 60) return {Tier::Common, Tier::Common, Tier::Rare};
    return {Tier::Common, Tier::Rare, Tier::Super};
}

// The five bands cover 30, 30, 20, 10 and 10 of the 100 rolls. A roll of 85 gives three rare
// cards, 95 three super cards; those tiers hold exactly three kinds, so such a bag uses up the
// whole list.
Bands VipBands(int roll) {
    if (roll <= 30) return {Tier::Common, Tier::Rare, Tier::Super};
    if (roll <= 60) return {Tier::Common, Tier::Common, Tier::Rare};
    if (roll <= 80) return {Tier::Rare, Tier::Rare, Tier::Super};
    if (roll <= 90) return {Tier::Rare, Tier::Rare, Tier::Rare};
    return {Tier::Super, Tier::Super, Tier::Super};
}

// Takes a kind out of its tier's list, so that a bag never repeats one.
ObjectType PickFrom(std::vector<ObjectType>& list, const PowerupsPanel::PickSource& pick) {
    if (list.empty()) return ObjectType::None;
    const int last = static_cast<int>(list.size()) - 1;
    // The clamp keeps the answer of an injected source inside the list. With three rare kinds and
    // an answer of 1, DoubleXp is taken and the next pick from this list gets the range 0 to 1.
    const int index = std::clamp(pick(0, last), 0, last);
    const ObjectType kind = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return kind;
}

// Fills a fixed set of references from a JSON list of node paths. A missing key leaves the set as
// it is without a warning; a list of the wrong length warns and changes nothing; a bad entry warns
// and is skipped, so the other entries keep their positions.
template <typename T, size_t N>
void ReadArray(const engine::PropertyReader& reader, const nlohmann::json& properties, const char* key,
               std::array<engine::Ref<T>, N>& out, const engine::GameObject& owner) {
    const auto it = properties.find(key);
    if (it == properties.end()) return;
    if (!it->is_array() || it->size() != N) {
        reader.Warn(key, "is not a list of " + std::to_string(N) + " node paths");
        return;
    }
    for (size_t i = 0; i < N; ++i) {
        const nlohmann::json& path = (*it)[i];
        engine::GameObject* node = path.is_string() ? owner.Find(path.get<std::string>()) : nullptr;
        if (!node) {
            reader.Warn(key, "names no node at entry " + std::to_string(i));
            continue;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) out[i] = node;
        else if (T* component = node->GetComponent<T>()) out[i] = component;
        else reader.Warn(key, "entry " + std::to_string(i) + " lacks its component");
    }
}

template <typename T>
engine::Ref<T> ReadComponent(const engine::PropertyReader& reader, const char* key) {
    engine::GameObject* node = reader.Node(key);
    if (!node) return {};
    if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Ref<T>(node);
    else return engine::Ref<T>(node->GetComponent<T>());
}

// The order is shared with the handlers in WireControls: key i fills controls_[i], which gets
// handler i. Change both lists together.
constexpr const char* kControlKeys[] = {"helpBtn", "helpCloseBtn", "warningCancelBtn", "warningContinueBtn",
                                        "drawBtnNormal", "drawBtnVIP"};
}  // namespace

int PowerupsPanel::DefaultPick(int low, int high) { return framework::RandTools::GetSimpleRandomRange(low, high); }

// Calls the source once for the roll, then once per card with the index range of what is left in
// its tier. For a standard bag with roll 75 the tiers are common, rare and super, and picks of 0,
// 1 and 2 give EXP, DoubleXp and DoublePayout.
PowerupsPanel::PaperBag PowerupsPanel::RollBag(bool vip, const PickSource& pick) {
    const PickSource& source = pick ? pick : PickSource(&DefaultPick);
    // The lists are made anew for each bag, as PickFrom removes kinds from them: a kind is unique
    // within a bag but may return in the next.
    std::vector<ObjectType> common = TierList(Tier::Common);
    std::vector<ObjectType> rare = TierList(Tier::Rare);
    std::vector<ObjectType> super = TierList(Tier::Super);
    const int roll = source(1, 100);
    const Bands bands = vip ? VipBands(roll) : StandardBands(roll);
    std::array<ObjectType, 3> kinds{};
    for (size_t card = 0; card < kinds.size(); ++card) {
        std::vector<ObjectType>& list = bands[card] == Tier::Common ? common : bands[card] == Tier::Rare ? rare : super;
        kinds[card] = PickFrom(list, source);
    }
    return {kinds[0], kinds[1], kinds[2]};
}

// Only rolls the kinds and returns them through the arguments; no card moves and _paperBagList
// stays as it is. It uses DefaultPick even when pickSource is set.
void PowerupsPanel::DrawFlashCard_StandData(ObjectType& type1, ObjectType& type2, ObjectType& type3) {
    const PaperBag bag = RollBag(false, &DefaultPick);
    type1 = bag.type0, type2 = bag.type1, type3 = bag.type2;
}

void PowerupsPanel::DrawFlashCard_VIPData(ObjectType& type1, ObjectType& type2, ObjectType& type3) {
    const PaperBag bag = RollBag(true, &DefaultPick);
    type1 = bag.type0, type2 = bag.type1, type3 = bag.type2;
}

void PowerupsPanel::ApplyProperties(const nlohmann::json& properties) {
    const engine::PropertyReader reader(properties, *this);
    const engine::GameObject& root = *gameObject();
    uiTransTopBarAddto = ReadComponent<engine::GameObject>(reader, "uiTransTopBarAddto");
    uiTransHelpInfoPanel = ReadComponent<engine::GameObject>(reader, "uiTransHelpInfoPanel");
    uiTransHelpContent = ReadComponent<engine::GameObject>(reader, "uiTransHelpContent");
    uiTransWarningInfoPanel = ReadComponent<engine::GameObject>(reader, "uiTransWarningInfoPanel");
    uiTransWarningContent = ReadComponent<engine::GameObject>(reader, "uiTransWarningContent");
    uiBtnPrevArrow = ReadComponent<engine::Button>(reader, "uiBtnPrevArrow");
    uiBtnNextArrow = ReadComponent<engine::Button>(reader, "uiBtnNextArrow");
    ReadArray(reader, properties, "uiItem0", uiItem0, root);
    ReadArray(reader, properties, "uiItem1", uiItem1, root);
    ReadArray(reader, properties, "uiTransLeft", uiTransLeft, root);
    ReadArray(reader, properties, "uiTransRight", uiTransRight, root);
    powerSprites = ReadComponent<PowerSprites>(reader, "powerSprites");
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i] = ReadComponent<engine::Button>(reader, kControlKeys[i]);
}

// The places are measured before a slide can move a card. With no bag drawn yet, index 0 leaves
// both arrows off: 0 - 1 is below 0, and 0 + 1 is not below a size of 0.
void PowerupsPanel::Start() {
    WireControls();
    PlaceTopBar();
    // The help opens by itself until the record notes that it was shown; OpenHelpInfoPanel sets
    // that mark.
    if (!data::RecordManager::Instance().OpenPoweroutsUIYet()) OpenHelpInfoPanel();
    else framework::UT_Helper::SetActive(uiTransHelpInfoPanel.Get(), false);
    ReadPlaces();
    _imagePaperBagIndex = 0;
    _bLockOperation = false;
    SetCurrentPaperBagIndex(0);
}

void PowerupsPanel::OnDestroy() {
    // GenerateSprite puts the library under the topmost ancestor and not under this panel, so it
    // would stay behind if it were not destroyed here.
    if (PowerSprites* library = powerSprites.Get()) engine::Object::Destroy(library->gameObject());
}

void PowerupsPanel::WireControls() {
    using Handler = void (PowerupsPanel::*)();
    constexpr Handler handlers[] = {&PowerupsPanel::OnClickOpenHelpBtn, &PowerupsPanel::CloseHelpInfoPanel,
                                    &PowerupsPanel::OnClickWarningInfoCancelBtn, &PowerupsPanel::OnClickWarningInfoContinueBtn,
                                    &PowerupsPanel::OnClickDrawBtnNormal, &PowerupsPanel::OnClickDrawBtnVIP};
    for (size_t i = 0; i < controls_.size(); ++i)
        if (engine::Button* button = controls_[i].Get()) button->onClick.Add(engine::Delegate<void()>::Bind(this, handlers[i]));
    if (engine::Button* prev = uiBtnPrevArrow.Get()) prev->onClick.Add(engine::Delegate<void()>::Bind(this, &PowerupsPanel::PaperBag_OnClickPrev));
    if (engine::Button* next = uiBtnNextArrow.Get()) next->onClick.Add(engine::Delegate<void()>::Bind(this, &PowerupsPanel::PaperBag_OnClickNext));
}

void PowerupsPanel::PlaceTopBar() {
    TopBarHooks::PlaceBackTopBar(uiTransTopBarAddto.Get(), [self = engine::MakeRef(this)] {
        if (PowerupsPanel* panel = self.Get()) panel->OnGoBackBtn();
    });
}

void PowerupsPanel::ReadPlaces() {
    for (int i = 0; i < _paperNumPerBag; ++i) {
        const auto k = static_cast<size_t>(i);
        if (engine::GameObject* left = uiTransLeft[k].Get()) _leftPos[k] = left->Rect().Position();
        // The resting place is taken from the first set, which therefore has to stand in the
        // centre when Start runs.
        if (PowerupsItem* card = uiItem0[k].Get()) _centerPos[k] = card->transform().Position();
        if (engine::GameObject* right = uiTransRight[k].Get()) _rightPos[k] = right->Rect().Position();
    }
}

void PowerupsPanel::SetCurrentPaperBagIndex(int index) {
    _currentPaperBagIndex = index;
    if (engine::Button* prev = uiBtnPrevArrow.Get()) prev->SetInteractable(index - 1 >= 0);
    if (engine::Button* next = uiBtnNextArrow.Get()) next->SetInteractable(index + 1 < static_cast<int>(_paperBagList.size()));
}

void PowerupsPanel::PaperBag_SetPosition(const Cards& items, const Places& pos) {
    for (size_t i = 0; i < items.size(); ++i)
        if (PowerupsItem* card = items[i].Get()) card->transform().SetPosition(pos[i]);
}

void PowerupsPanel::PaperBag_SetData(const Cards& items, const PaperBag& d) {
    for (int i = 0; i < _paperNumPerBag; ++i)
        if (PowerupsItem* card = items[static_cast<size_t>(i)].Get()) card->FillContent(d.At(i), powerSprites.Get());
}

// Starts a draw: the shown set leaves to the left, then the other set, showing blank backs, comes
// in from the right. The bag is not rolled until the slide is over. Returns false, with nothing
// changed, while another move holds the lock.
bool PowerupsPanel::PaperBag_Add(bool bVIP) {
    // A second draw during a slide would move cards that are already moving.
    if (_bLockOperation) return false;
    _bLockOperation = true;
    const Cards& shown = GetOnShowImageArray();
    const Cards& buffer = GetBuffImageArray();
    // The waiting set may still stand on the left with the kinds of an earlier bag, so it is moved
    // and blanked before it slides in.
    PaperBag_SetPosition(buffer, _rightPos);
    PaperBag_SetData(buffer, PaperBag(ObjectType::None, ObjectType::None, ObjectType::None));
    engine::Sequence slide = Tweens::NewSequence(this);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (PowerupsItem* card = shown[i].Get()) {
            engine::Tween out = Tweens::Move(&card->transform(), _leftPos[i], _flyDuration);
            i == 0 ? slide.Append(out) : slide.Join(out);
        }
    }
    bool first = true;
    for (size_t i = 0; i < buffer.size(); ++i) {
        if (PowerupsItem* card = buffer[i].Get()) {
            engine::Tween in = Tweens::Move(&card->transform(), _centerPos[i], _flyDuration);
            // Appended after the outgoing moves, so the new cards start when the old ones have
            // left: a draw takes two _flyDuration, a page turn one.
            first ? slide.Append(in) : slide.Join(in);
            first = false;
        }
    }
    if (bVIP) slide.OnComplete([this] { CB_AddVIPCardComplete(); });
    else slide.OnComplete([this] { CB_AddStandCardComplete(); });
    return true;
}

void PowerupsPanel::CB_AddCardComplete(bool bVIP) {
    // DrawFlashCard flips the set on show, so the cards that just slid in must become that set
    // first.
    SwapSets();
    CardFlip(bVIP, true);
}

void PowerupsPanel::CardFlip(bool bVIP, bool /*local*/) {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_CardFlip);
    const PaperBag bag = RollBag(bVIP, pickSource);
    // Added before the index is set, because the arrows are worked out from the list size. The new
    // bag goes to the end even when an older one was on show: with three bags and index 0, a draw
    // moves the index to 3.
    _paperBagList.push_back(bag);
    SetCurrentPaperBagIndex(static_cast<int>(_paperBagList.size()) - 1);
    DrawFlashCard(bag.type0, bag.type1, bag.type2);
}

void PowerupsPanel::DrawFlashCard(ObjectType type0, ObjectType type1, ObjectType type2) {
    const Cards& shown = GetOnShowImageArray();
    const ObjectType kinds[] = {type0, type1, type2};
    for (size_t k = 0; k < shown.size(); ++k) FlipCard(shown[k].Get(), kinds[k], k + 1 == shown.size());
    // Without a last card nothing would release the lock.
    if (!shown.back()) _bLockOperation = false;
}

// A half turn to edge-on, the new face filled in, and a half turn back into view.
void PowerupsPanel::FlipCard(PowerupsItem* card, ObjectType type, bool unlocksAtEdge) {
    if (!card) return;
    card->SetYRotation(0.0f);
    // The tweens run on after this call, so they hold a Ref and test it before touching the card.
    const engine::Ref<PowerupsItem> ref(card);
    Tweens::To(card, [ref] { return ref ? ref->YRotation() : 0.0f; }, [ref](float v) { if (ref) ref->SetYRotation(v); },
               90.0f, kHalfTurnSeconds)
        .OnComplete([this, ref, type, unlocksAtEdge] {
            PowerupsItem* item = ref.Get();
            if (!item) return;
            item->FillContent(type, powerSprites.Get());
            // The jump from 90 to 270 is not seen, as both are edge-on; going on from there to 360
            // keeps the cosine positive, so the new face is not mirrored.
            item->SetYRotation(270.0f);
            Tweens::To(item, [ref] { return ref ? ref->YRotation() : 0.0f; }, [ref](float v) { if (ref) ref->SetYRotation(v); },
                       360.0f, kHalfTurnSeconds);
            // The lock opens halfway through the flip, once the last card has its new face; the
            // second half-turn still runs, which TurnPage allows for.
            if (unlocksAtEdge) {
                framework::Debuger::Log(std::string("----DrawFlashCard-----: ") + (_bLockOperation ? "True" : "False"));
                _bLockOperation = false;
            }
        });
}

// Moves by step bags, negative for earlier ones. With three bags and index 2, a step of 1 gives 3
// and is refused; an empty list refuses every step.
void PowerupsPanel::TurnPage(int step) {
    if (_bLockOperation) return;
    const int target = _currentPaperBagIndex + step;
    if (target < 0 || target >= static_cast<int>(_paperBagList.size())) return;
    _bLockOperation = true;
    const Cards& shown = GetOnShowImageArray();
    const Cards& buffer = GetBuffImageArray();
    const bool next = step > 0;
    // The new cards wait on the side they come from, right when going on and left when going back;
    // the old ones leave by the opposite side.
    PaperBag_SetPosition(buffer, next ? _rightPos : _leftPos);
    PaperBag_SetData(buffer, _paperBagList[static_cast<size_t>(target)]);
    engine::Sequence slide = Tweens::NewSequence(this);
    // One flag spans both sets: only the first tween found is appended and the rest join it, so
    // old and new cards move together.
    bool first = true;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (PowerupsItem* card = shown[i].Get()) {
            // A page turn may come while the last flip's second half-turns still run.
            Tweens::Complete(card);
            engine::Tween out = Tweens::Move(&card->transform(), next ? _leftPos[i] : _rightPos[i], _flyDuration);
            first ? slide.Append(out) : slide.Join(out);
            first = false;
        }
        if (PowerupsItem* card = buffer[i].Get()) {
            Tweens::Complete(card);
            card->SetYRotation(0.0f);
            engine::Tween in = Tweens::Move(&card->transform(), _centerPos[i], _flyDuration);
            first ? slide.Append(in) : slide.Join(in);
            first = false;
        }
    }
    // Set at the start of the slide, so the arrows already fit the target bag; the lock stops
    // further turns until the end.
    SetCurrentPaperBagIndex(target);
    slide.OnComplete([this] { CB_SwitchAnimComplete(); });
}

void PowerupsPanel::CB_SwitchAnimComplete() {
    framework::Debuger::Log("----CB_SwitchAnimComplete-----");
    _bLockOperation = false;
    SwapSets();
}

void PowerupsPanel::OnGoBackBtn() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // Once a bag has been drawn, leaving has to be confirmed through
    // OnClickWarningInfoContinueBtn.
    if (!_paperBagList.empty()) OpenWarningInfoPanel();
    else UIManager::Instance()->Close(UIPanelType::PowerupsPanel, true);
}

void PowerupsPanel::OnClickOpenHelpBtn() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    OpenHelpInfoPanel();
}

float PowerupsPanel::ScreenHeight() const {
    const engine::GameObject* root = UIManager::UIRoot();
    return root ? root->Rect().Size().y : transform().Size().y;
}

// Puts the content one screen height up and slides it down to y 0, leaving x as it is; at a height
// of 1920 it runs from 1920 to 0. The overlay is switched on even without content.
void PowerupsPanel::DropIn(engine::GameObject* overlay, engine::GameObject* content, bool backEase) {
    if (overlay) overlay->SetActive(true);
    if (!content) return;
    engine::RectTransform& rect = content->Rect();
    rect.SetLocalPosition({rect.LocalPosition().x, ScreenHeight()});
    engine::Tween drop = Tweens::MoveLocalY(&rect, 0.0f, kOverlaySeconds);
    if (backEase) drop.SetEase(engine::Ease::OutBack);
}

// The way back of DropIn. The overlay stays active until the content has reached the top; without
// content to move it is switched off at once.
void PowerupsPanel::LiftOut(engine::GameObject* overlay, engine::GameObject* content, bool backEase) {
    if (!content) {
        if (overlay) overlay->SetActive(false);
        return;
    }
    engine::Tween lift = Tweens::MoveLocalY(&content->Rect(), ScreenHeight(), kOverlaySeconds);
    if (backEase) lift.SetEase(engine::Ease::InBack);
    lift.OnComplete([ref = engine::MakeRef(overlay)] {
        if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    });
}

void PowerupsPanel::OpenHelpInfoPanel() {
    DropIn(uiTransHelpInfoPanel.Get(), uiTransHelpContent.Get(), true);
    data::RecordManager::Instance().SetOpenPoweroutsUIYet(true);
}

void PowerupsPanel::CloseHelpInfoPanel() {
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    LiftOut(uiTransHelpInfoPanel.Get(), uiTransHelpContent.Get(), true);
}

void PowerupsPanel::OpenWarningInfoPanel() { DropIn(uiTransWarningInfoPanel.Get(), uiTransWarningContent.Get(), false); }

void PowerupsPanel::CloseWarningInfoPanel() {
    LiftOut(uiTransWarningInfoPanel.Get(), uiTransWarningContent.Get(), false);
}

void PowerupsPanel::OnClickWarningInfoContinueBtn() { UIManager::Instance()->Close(UIPanelType::PowerupsPanel, true); }

// Loads the sprite library unless powerSprites is already set, so an existing library is kept.
void PowerupsPanel::GenerateSprite() {
    if (powerSprites) return;
    engine::GameObject* top = gameObject();
    while (top->Parent()) top = top->Parent();
    engine::GameObject* copy = engine::Layout::Instantiate(PowerSpritesName, top);
    if (!copy) {
        engine::Log::Error("PowerupsPanel: the sprite library " + PowerSpritesName + " is missing");
        return;
    }
    powerSprites = copy->GetComponent<PowerSprites>();
}

}  // namespace screens
