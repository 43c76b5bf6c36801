/*
 * Paints the two poker hands of a card and animates each playing card from its cell to a slot.
 * Init has to run before the show methods, since it binds the nodes and fills the image lists they
 * index. ShowGetPoker copies the template under a slot, grows it on the cell and passes it to
 * JumpAndRoteToAim, which calls back once the card has settled; ShowGetPokerButItsSmaller sends
 * the same kind of copy through a fade instead. Cards are children of their slot, so local (0, 0)
 * is the destination. Tween callbacks hold Refs and look them up again, because the view or the
 * card may be gone by then.
 */
#include "modes/gamblepoker/GamblePokerModeUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/LayoutLists.h"

namespace modes {

using framework::UT_Helper;

namespace {
constexpr size_t kMaxPokerSprites = 32;

// Entries follow sibling order, so index i is child i. A child without an Image still takes its
// index, which keeps later slots from shifting; callers therefore test Get() before use. A null
// parent gives an empty list.
std::vector<engine::Ref<engine::Image>> ChildImages(engine::RectTransform* parent) {
    std::vector<engine::Ref<engine::Image>> images;
    if (!parent) return images;
    engine::GameObject* node = parent->gameObject();
    for (size_t i = 0; i < node->ChildCount(); ++i) images.push_back(node->Child(i)->GetComponent<engine::Image>());
    return images;
}
}  // namespace

void GamblePokerModeUI::ApplyProperties(const nlohmann::json& properties) {
    GamblePokerModeUICtrl_Base::ApplyProperties(properties);
    pokerSprites = LayoutStringList(properties, "pokerSprites", kMaxPokerSprites, "GamblePokerModeUI");
}

void GamblePokerModeUI::Init() {
    FindObjs();
    cardTopPokers = ChildImages(_gridPoker);
    cardBottomPokers = ChildImages(_pokerButom);
    // Only the Image component goes off. The slot's object has to stay active, because the played
    // cards become its children and would be hidden with it.
    for (const engine::Ref<engine::Image>& slot : cardBottomPokers)
        if (engine::Image* image = slot.Get()) image->SetEnabled(false);
    if (_pokerIcon) UT_Helper::SetActive(_pokerIcon->gameObject(), false);
    ShowBottomValue(0);
}

void GamblePokerModeUI::StartShow(const std::vector<PokerType>& pokerTypes, int totalPoints) {
    if (_pointValue) _pointValue->SetText("=" + framework::StringHelper::FormatCurrency(static_cast<int32_t>(totalPoints)));
    // The shorter list ends the loop: surplus images keep the picture they had, surplus ranks are
    // not shown.
    for (size_t i = 0; i < cardTopPokers.size() && i < pokerTypes.size(); ++i)
        if (engine::Image* image = cardTopPokers[i].Get()) image->SetSprite(GetSprite(pokerTypes[i]));
}

void GamblePokerModeUI::ShowBottomValue(int valueSet) {
    if (!_pointGetValue) return;
    _pointGetValue->SetText(framework::StringHelper::FormatCurrency(static_cast<int32_t>(valueSet)));
    if (valueSet == 0) return;
    // Completing the old pulse puts the text back at its resting scale before LocalScale() is read
    // below as the new end value. Without this, a card landing in mid-pulse would make an
    // in-between size the permanent one.
    if (tweener.IsActive()) tweener.Complete();
    engine::RectTransform* rect = &_pointGetValue->gameObject()->Rect();
    tweener = engine::Tweens::Scale(rect, rect->LocalScale(), kPulseSeconds)
                  .From(engine::Vector2{kPulseScale, kPulseScale})
                  .SetEase(engine::Ease::InOutBack);
}

// Compares the rank's name with the last part of each listed path: for Ace the entry
// "Modes/GamblePoker/Ace" matches and is returned whole. The first match wins.
std::string GamblePokerModeUI::GetSprite(PokerType pokerType) const {
    const std::string name = PokerTypeName(pokerType);
    for (const std::string& sprite : pokerSprites)
        if (BaseName(sprite) == name) return sprite;
    return {};
}

engine::GameObject* GamblePokerModeUI::CreatNewPokerIcon(engine::GameObject* parent) const {
    if (!_pokerIcon || !parent) return nullptr;
    return engine::GameObject::Instantiate(*_pokerIcon->gameObject(), parent, false);
}

// Shared first step of both show methods. The copy is a child of slot `id` but is placed at the
// cell's world position, so a later move to local (0, 0) carries it to the slot. A null cell, an
// id outside the slot list or a missing template gives null; the callers then start no animation
// and do not run overMove.
engine::GameObject* GamblePokerModeUI::NewCardAt(core::LC_Cell* lC_Cell, int id, PokerType pokerType) {
    engine::Image* slot = id >= 0 && id < static_cast<int>(cardBottomPokers.size()) ? cardBottomPokers[static_cast<size_t>(id)].Get()
                                                                                   : nullptr;
    if (!slot || !lC_Cell) return nullptr;
    engine::GameObject* copy = CreatNewPokerIcon(slot->gameObject());
    if (!copy) return nullptr;
    copy->Rect().SetPosition(lC_Cell->transform().Position());
    if (engine::Image* image = copy->GetComponent<engine::Image>()) image->SetSprite(GetSprite(pokerType));
    // Switched on last, with place and picture already set, since the template it was copied from
    // is hidden.
    copy->SetActive(true);
    return copy;
}

void GamblePokerModeUI::ShowGetPoker(core::LC_Cell* lC_Cell, int id, PokerType pokerType, std::function<void()> overMove) {
    engine::GameObject* copy = NewCardAt(lC_Cell, id, pokerType);
    if (!copy) return;
    engine::RectTransform* rect = &copy->Rect();
    // The parent is the slot, so this is the slot's world position. It only decides which way the
    // card spins; the movement itself uses local coordinates.
    const engine::Vector2 slotPos = rect->ParentRect() ? rect->ParentRect()->Position() : rect->Position();
    engine::Ref<GamblePokerModeUI> self = this;
    engine::Ref<engine::RectTransform> card = rect;
    // The present scale is read as the end value before From sets the start to zero.
    engine::Tweens::Scale(rect, rect->LocalScale(), kGrowSeconds)
        .From(engine::Vector2{0.0f, 0.0f})
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, card, slotPos, overMove] {
            if (GamblePokerModeUI* view = self.Get()) view->JumpAndRoteToAim(card.Get(), slotPos, overMove);
        });
}

// One full turn, its direction chosen by side: a card at x 100 with its slot at x 300 turns by
// -360, a slot to the left or at the same x gives +360. Start and end are the same orientation, so
// Beyond360 is needed for the turn to show.
void GamblePokerModeUI::SpinTowards(engine::RectTransform* rtf, engine::Vector2 endWorldPosition) {
    const float turn = endWorldPosition.x > rtf->Position().x ? -360.0f : 360.0f;
    engine::Tweens::Rotate(rtf, rtf->LocalRotation() + turn, 0.77f * jumpTime, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::OutCirc);
}

// Two movements overlap here. The jump would take jumpTime, but the settle sequence waits half of
// it and then pulls the card to the slot within another quarter. With jumpTime 1 the card sits,
// and ch runs, after 0.75 s; with the 0.48 s of growing before it that makes 1.23 s from the daub.
void GamblePokerModeUI::JumpAndRoteToAim(engine::RectTransform* rtf, engine::Vector2 endWorldPosition, std::function<void()> ch) {
    if (!rtf) return;
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::poker);
    SpinTowards(rtf, endWorldPosition);
    engine::Tween jump = engine::Tweens::LocalJump(rtf, {0.0f, 0.0f}, hightCard, 1, jumpTime, true);
    engine::Ref<engine::RectTransform> card = rtf;
    engine::Sequence settle = engine::Tweens::NewSequence(rtf);
    settle.AppendInterval(0.5f * jumpTime)
        .Append(engine::Tweens::MoveLocal(rtf, {0.0f, 0.0f}, 0.25f * jumpTime))
        .OnComplete([card, jump, ch]() mutable {
            // The jump stops where the card has settled.
            jump.Kill(false);
            // Kill(false) leaves the card wherever the jump's last step put it, so the exact slot
            // position is written once more.
            if (engine::RectTransform* rect = card.Get()) rect->SetLocalPosition({0.0f, 0.0f});
            if (ch) ch();
        });
}

void GamblePokerModeUI::ShowGetPokerButItsSmaller(core::LC_Cell* lC_Cell, int id, PokerType pokerType,
                                                  std::function<void()> overMove) {
    engine::GameObject* copy = NewCardAt(lC_Cell, id, pokerType);
    if (!copy) return;
    engine::RectTransform* rect = &copy->Rect();
    const engine::Vector2 slotPos = rect->ParentRect() ? rect->ParentRect()->Position() : rect->Position();
    JumpAndRoteToFade(rect, slotPos, std::move(overMove));
}

// No settle step here: the card flies the whole jump while it fades. With jumpTime 1 it arrives
// after 1 s and is destroyed after 1.28 s, when the fade ends. Each call makes a new copy, so
// without the Destroy invisible cards would pile up under the slot.
void GamblePokerModeUI::JumpAndRoteToFade(engine::RectTransform* poker, engine::Vector2 endWorldPosition, std::function<void()>) {
    if (!poker) return;
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::poker);
    SpinTowards(poker, endWorldPosition);
    engine::Tweens::LocalJump(poker, {0.0f, 0.0f}, hightCard, 1, jumpTime, true);
    engine::Ref<engine::GameObject> card = poker->gameObject();
    engine::Image* image = poker->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    engine::Tweens::Fade(image, 0.0f, jumpTime + kFadeExtraSeconds).OnComplete([card] {
        if (engine::GameObject* node = card.Get()) engine::Object::Destroy(node);
    });
}

}  // namespace modes
