/*
 * Shows one cell of a card and carries out its daub. The cell stores a lookup function with its
 * card, column and row, and asks for the logical cell anew whenever it needs it. Taps, auto-daub
 * and forced daubs differ in their tests but meet in AreRightCell, which lights the model at once
 * and starts the lighten sequence. Partway through, the sequence pays the reward and removes the
 * item; at its end it tells the card, which checks for a bingo. FillWithData must run first, since
 * without the lookup there is no cell data and a daub does nothing.
 */
#include "core/views/LC_Cell.h"

#include <string>

#include "core/devtools/LogColour.h"
#include "core/rules/CoreServices.h"
#include "core/rules/GameCore.h"
#include "core/views/LC_CardBase.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PropertyReader.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/SysDefine.h"

namespace core {

using data::ObjectType;
using framework::Debuger;
using framework::UT_Helper;

namespace {
template <typename W>
W* WidgetAt(const engine::PropertyReader& p, const char* key) {
    // A missing key, an unresolved node and a node without the widget all give nullptr, so the
    // widgets have to be treated as optional.
    if (!p.Has(key)) return nullptr;
    engine::GameObject* node = p.Node(key);
    return node ? node->GetComponent<W>() : nullptr;
}

void SetShown(engine::Component* widget, bool shown) {
    if (widget) UT_Helper::SetActive(widget->gameObject(), shown);
}

bool ShownInHierarchy(const engine::Component* widget) { return widget && widget->gameObject()->ActiveInHierarchy(); }

// The object belongs to GameCore and is null outside a round, so fetch it at each use and do not
// store it.
GameGotItem* RoundRewards() {
    return GameCore::Instance() && GameCore::Instance()->gameGotItem ? GameCore::Instance()->gameGotItem.get() : nullptr;
}

void PlayEffect(const std::string& name) {
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(name);
}
}  // namespace

void LC_Cell::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    // All five pointers are assigned here, so a key absent from the properties clears its widget
    // instead of keeping the earlier one.
    CellBG = WidgetAt<engine::Image>(p, "CellBG");
    m_object = WidgetAt<engine::Image>(p, "object");
    m_skin = WidgetAt<engine::Image>(p, "skin");
    m_bingo = WidgetAt<engine::Image>(p, "bingo");
    m_numberText = WidgetAt<engine::Text>(p, "numberText");
}

void LC_Cell::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add(engine::Delegate<void()>::Bind(this, &LC_Cell::OnClick));
}

Cell* LC_Cell::GetCellData() const { return getDataInfo ? getDataInfo(m_cardIndex, m_col, m_row) : nullptr; }

engine::Vector2 LC_Cell::WorldPosition() const { return transform().Position(); }

engine::GameObject* LC_Cell::RiseParent() const {
    LC_CardBase* card = current_CardBase.Get();
    return card ? card->gameObject() : gameObject();
}

// --- Binding ---

void LC_Cell::FillWithData(int cardIndex, int, LC_CardBase* LC_Card, CellData<Cell*> getCellData) {
    getDataInfo = std::move(getCellData);
    current_CardBase = LC_Card;
    // Column and row come from the cell's place among its siblings: sibling 13 gives column 3, row
    // 2. They must be set, with the card index and the lookup, before GetCellData is called below.
    const int sibling = gameObject()->SiblingIndex();
    m_col = sibling % 5;
    m_row = sibling / 5;
    m_cardIndex = cardIndex;

    Cell* cell = GetCellData();
    if (!cell) {
        Debuger::LogError("error:FreshWithData,GetCellData null:" + std::to_string(m_col) + "," + std::to_string(m_row));
        return;
    }
    if (m_numberText) m_numberText->SetText(std::to_string(cell->CellId));
    if (cell->ObjType != ObjectType::None) {
        UT_Helper::ChangeSpriteOfImage(m_object, UT_Helper::GetPathOfObject(cell->ObjType), true);
        SetShown(m_object, true);
    } else {
        SetShown(m_object, false);
    }
    SetShown(m_bingo, false);
    // Taken from the model, so a cell that is lit before the round starts is shown lit from the
    // beginning.
    SetSkinShow(cell->Lighten);
}

// --- Taps ---

bool LC_Cell::CellCanClick() const {
    // The first test also protects the use of GameCore in the last line.
    if (!GameCore::Instance() || GameCore::Instance()->IsHitBingoCardLimit(m_cardIndex)) return false;
    if (!gameObject()->ActiveInHierarchy()) return false;
    const Cell* cell = GetCellData();
    return cell && !cell->Lighten && !cell->banSelectInMode && GameCore::Instance()->IsCalledBall(cell->CellId);
}

void LC_Cell::OnClick() {
    Cell* cell = GetCellData();
    // When AppConst::CanClickCell() is true, having cell data is enough: the called-ball,
    // card-limit and already-lit tests are passed over.
    if (CellCanClick() || (framework::AppConst::CanClickCell() && cell)) {
        AreRightCell(cell);
        return;
    }
    PlayEffect(framework::SysDefine::Audio_DaubWrong);
    UT_Helper::Sequence_Click(m_numberText);
}

void LC_Cell::OnAutoClick() {
    if (CellCanClick()) AreRightCell(GetCellData());
}

void LC_Cell::OnForceClick() {
    Cell* cell = GetCellData();
    // Forced daubs, such as the rocket and lighting items, work on uncalled numbers and pay no
    // regard to the card limit or banSelectInMode.
    if (cell && !cell->Lighten) AreRightCell(cell);
}

LC_Cell* LC_Cell::OnForceClickForCollect() {
    Cell* cell = GetCellData();
    // The result tells the caller whether a daub was started: this cell if so, nullptr if it was
    // lit, already paid or has no data.
    if (!cell || cell->Lighten || onceGetReward) return nullptr;
    AreRightCell(cell);
    return this;
}

// --- The daub ---

void LC_Cell::PlayDaubSound(ObjectType objType) {
    using framework::SysDefine;
    switch (objType) {
        case ObjectType::EXP: PlayEffect(SysDefine::Audio_DaubXp); break;
        case ObjectType::NumberMore: PlayEffect(SysDefine::Audio_ExtraBall); break;
        case ObjectType::Box: PlayEffect(SysDefine::Audio_DaubChest); break;
        default: PlayEffect(SysDefine::Audio_DaubNormal); break;
    }
}

void LC_Cell::CountDaub() {
    data::CashAsset& record = data::RecordManager::Instance().m_kCashAsset;
    ++record.Today_DaubTiles;
    ++record.Week_DaubTiles;
}

void LC_Cell::AreRightCell(Cell* cellData) {
    // This flag keeps a cell from paying twice, also when OnClick lets an already lit cell
    // through. It is set before any reward or callback can run.
    if (onceGetReward || !cellData) return;
    onceGetReward = true;
    PlayDaubSound(cellData->ObjType);
    // The model is lit at once, so CellCanClick refuses the cell while the animation is still
    // playing; the bingo check waits for the end of the sequence.
    cellData->Lighten = true;
    SetSkinShow(true);
    CountDaub();
    // Chosen after SetSkinShow, which may just have made the mark visible. In modes where that
    // call leaves the mark hidden, the number is animated instead.
    engine::Graphic* target = ShownInHierarchy(m_skin) ? static_cast<engine::Graphic*>(m_skin) : m_numberText;
    Sequence_Lighten(
        target,
        [this] {
            SetShown(m_numberText, false);
            // The reward comes before LightenSequenceComplete hides the item. A DirectBingo item
            // therefore forces its bingo here, ahead of the normal check at the end of the
            // sequence.
            if (const Cell* cell = GetCellData()) GotClickAward(cell->ObjType);
            LightenSequenceComplete();
        },
        [this] { OnLightenEnded(); });
}

void LC_Cell::OnLightenEnded() {
    // The card checks for a bingo before the egg is looked for.
    if (LC_CardBase* card = current_CardBase.Get()) card->OnCellNumberClickRight(this, GetCellData());
    TryFindEgg();
}

void LC_Cell::TryFindEgg() {
    // Asked in this order so that the goose counter only counts daubs of a real round past the
    // tutorial's early steps.
    const engine::Component* screen = CoreServices::PlayScreen();
    if (!screen || CoreServices::GuideIndex() < 5 || CoreServices::GooseGetMay() != ObjectType::Egg) return;
    CoreServices::GetItemForGoose(this, ObjectType::Egg);
    Debuger::Log("   GamePanel.instance.?" + screen->gameObject()->Name());
    if (GameGotItem* got = RoundRewards()) {
        ++got->GotGooseFoodAmount;
        got->GetEgg = true;
    }
}

// Pays and lights a cell without the end callback, so neither the card's normal bingo check nor
// the egg search follows. The reward is given at once instead of partway through the animation,
// and a DirectBingo item still forces a bingo through it.
void LC_Cell::JustGetCellAward() {
    if (onceGetReward) return;
    Cell* cell = GetCellData();
    if (!cell) return;
    onceGetReward = true;
    PlayDaubSound(cell->ObjType);
    cell->Lighten = true;
    SetSkinShow(true);
    GotClickAward(cell->ObjType);
    CountDaub();
    Sequence_Lighten(m_skin, [this] { LightenSequenceComplete(); }, {});
}

engine::Sequence LC_Cell::Sequence_Lighten(engine::Graphic* graphic, std::function<void()> halfAnim,
                                           std::function<void()> overAnim) {
    if (m_skin) m_skin->SetColor(engine::Color::White());
    // With no graphic the cell itself is the target, so a sequence exists either way and the
    // reward and bingo callbacks still have something to run on.
    engine::Sequence sequence = engine::Tweens::NewSequence(graphic ? static_cast<const engine::Object*>(graphic) : this);
    if (graphic) {
        engine::RectTransform* rect = &graphic->transform();
        // Append runs steps one after another and Join runs alongside the last appended step.
        // After the shrink come a stretch to 1.4 in height, a return to normal and a last 0.1 s,
        // together 0.25 s.
        sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{0.6f, 0.6f}, kHalfSeconds));
        sequence.Join(engine::Tweens::Fade(graphic, 0.8f, 0.04f));
        sequence.Join(engine::Tweens::Fade(graphic, 1.0f, 0.05f));
        sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.4f}, 0.1f));
        sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.0f}, 0.05f));
        sequence.Append(engine::Tweens::Fade(graphic, 1.0f, 0.1f));
    } else {
        // Nothing to animate: the same timing without a picture.
        sequence.AppendInterval(kDaubSeconds);
    }
    if (graphic) sequence.SetLink(this);
    // Inserted at an absolute time, the moment the shrink is over, so it adds nothing to the
    // length of the sequence.
    if (halfAnim) sequence.InsertCallback(kHalfSeconds, std::move(halfAnim));
    if (overAnim) sequence.OnComplete(std::move(overAnim));
    return sequence;
}

// --- Marks ---

void LC_Cell::SetSkinShow(bool bShow, bool) {
    const data::GameMode mode = GameCore::currentThemeType();
    if (mode == data::GameMode::Classic || mode == data::GameMode::YosemitePark) {
        // In modes other than these two the call changes nothing, so the mark and the number stay
        // as they are.
        SetShown(m_skin, bShow);
        // The delayed hiding of the number is started just for a cell that is active in the
        // hierarchy.
        if (bShow && gameObject()->ActiveInHierarchy())
            StartCoroutine([this]() -> engine::Coroutine { return CloseNumberDisplay(false, {}); });
        // The middle cross keeps the number state its layout gives it.
        if (mode == data::GameMode::Classic && m_col != 2 && m_row != 2) SetShown(m_numberText, !bShow);
    }
}

engine::Coroutine LC_Cell::CloseNumberDisplay(bool bShow, std::function<void()> inbShowEvent) {
    co_await engine::WaitForSeconds{0.6f};
    // Despite the method's name, the number is shown or hidden according to bShow; SetSkinShow
    // passes false.
    SetShown(m_numberText, bShow);
    if (inbShowEvent) inbShowEvent();
}

void LC_Cell::FreshBingoStatus() {
    const Cell* cell = GetCellData();
    // The card calls this on all its cells after a counted bingo, so an active mark means the
    // change was already made and the animation is not replayed.
    if (!cell || !cell->Bingo || !m_bingo || m_bingo->gameObject()->ActiveSelf()) return;
    SetShown(m_skin, false);
    SetShown(m_bingo, true);
    Sequence_Lighten(m_bingo, {}, {});
}

void LC_Cell::FreshObjectStatus() {
    const Cell* cell = GetCellData();
    if (!cell || cell->ObjType == ObjectType::None || !m_object) return;
    const std::string path = UT_Helper::GetPathOfObject(cell->ObjType);
    UT_Helper::ChangeSpriteOfImage(m_object, path, true);
    // The sprite is set before the image is activated, so no earlier picture is seen.
    if (!m_object->gameObject()->ActiveSelf()) m_object->gameObject()->SetActive(true);
    if (m_object->Sprite().empty()) Debuger::Log("m_object.sprite null: " + path, kLogRed);
}

bool LC_Cell::CheckCanFlyAnim_Object(bool ObjIdMoreThanzero) const {
    const Cell* cell = GetCellData();
    if (!m_object || !cell || cell->ObjType == ObjectType::None) return false;
    // An item placed during the round needs an ObjId above 0 to fly; SetCellDataZero takes that
    // away after its flight while the item type stays.
    return !ObjIdMoreThanzero || cell->ObjId > 0;
}

bool LC_Cell::CheckCanFlyAnim_Skin() const {
    const Cell* cell = GetCellData();
    return m_skin && cell && cell->Lighten;
}

void LC_Cell::SetCellDataZero() {
    if (Cell* cell = GetCellData()) cell->ObjId = 0;
}

bool LC_Cell::isLighten() const {
    const Cell* cell = GetCellData();
    return cell && cell->Lighten;
}

// --- Rewards ---

void LC_Cell::GotClickAward(ObjectType objType) {
    GameGotItem* got = RoundRewards();
    // Every paid daub earns the basic experience, and the item's reward comes on top. Without a
    // rewards object the amounts are skipped, but the rising texts and the effects that do not use
    // it still happen.
    if (got) got->GotExp += GameCore::ExpOfNormalCell;
    UT_Helper::AddRiseText(RiseParent(), "EXP +" + std::to_string(GameCore::ExpOfNormalCell), WorldPosition());

    switch (objType) {
        case ObjectType::EXP:
            if (got) got->GotExp += GameCore::ExpPowerupsPerCell;
            // The item's own text comes 0.5 s after the basic one, so the two do not start on top
            // of each other at the same position.
            if (auto* scheduler = framework::SchudleManger::Instance())
                scheduler->Schudle(this, [this] {
                    UT_Helper::AddRiseText(RiseParent(), "EXP +" + std::to_string(GameCore::ExpPowerupsPerCell), WorldPosition());
                }, 0.5f);
            break;
        case ObjectType::Chips:
            if (got) got->GotChips += GameCore::ChipsPerCell();
            // This record counter goes up by one per chips item, whatever ChipsPerCell gives, and
            // also when there is no rewards object.
            ++data::RecordManager::Instance().m_kCashAsset.GoldenEggChips;
            break;
        case ObjectType::DoubleXp:
            if (got) ++got->GotDoubleXp;
            break;
        case ObjectType::DirectBingo: ForceToBingo(); break;
        case ObjectType::DoublePayout:
            if (got) ++got->Got2xPayout;
            break;
        case ObjectType::NumberMore:
            if (GameCore::Instance()) GameCore::Instance()->AddExtraBall(GameCore::HatchPowerupsAddBallNum(), false);
            break;
        case ObjectType::Puzzles:
            if (got) got->GotPuzzles += GameCore::PuzzlesPerCell();
            break;
        case ObjectType::Box:
            if (got) got->GotBox += GameCore::BoxPerCell();
            break;
        case ObjectType::DiamodItem:
            if (got) ++got->GotDiamondAmount;
            break;
        case ObjectType::Sun:
        case ObjectType::Grass: {
            CoreServices::GetItemForGoose(this, objType);
            if (got) ++got->GotGooseFoodAmount;
            const framework::KeyValuesUpdate payload("", WorldPosition());
            framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_GotAward_GooseFood, payload);
            break;
        }
        // Kinds without a case, such as the lighting items, earn the basic experience alone here.
        default: break;
    }
}

void LC_Cell::ForceToBingo() {
    if (LC_CardBase* card = current_CardBase.Get()) card->OnCellGetForceBingo(this, GetCellData());
}

void LC_Cell::LightenSequenceComplete() {
    const Cell* cell = GetCellData();
    // Cells without an item, an image or a sprite have nothing to lift off or hide.
    if (!cell || !m_object || cell->ObjType == ObjectType::None || m_object->Sprite().empty()) return;
    const ObjectType kind = cell->ObjType;
    // Lighting and diamond items are hidden without a rising copy; for other kinds the copy is
    // made from the sprite before the image is hidden.
    if (kind != ObjectType::LightenOneCell && kind != ObjectType::LightenTwoCell && kind != ObjectType::DiamodItem)
        UT_Helper::AddRiseObjectItemType(RiseParent(), m_object->Sprite(), WorldPosition());
    SetShown(m_object, false);
}

}  // namespace core
