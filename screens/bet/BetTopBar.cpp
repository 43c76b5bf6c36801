/*
 * Builds the bet screen's small top bar and keeps its chips text in step with the record. Load
 * instantiates the layout and hands over the back callback; Awake binds the widgets, shows the
 * current chips and starts listening for changes, and OnDestroy stops listening.
 */
#include "screens/bet/BetTopBar.h"

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "framework/helpers/StringHelper.h"
#include "framework/managers/MessageCenter.h"
#include "framework/sound/SoundManager.h"

namespace screens {

using framework::MessageCenter;
using framework::MessageType;

namespace {
// Awake and OnDestroy both build their delegate here, so the listener removed names the same bar
// and method as the one added.
MessageCenter::DelMessageDelivery ChipsHandler(BetTopBar* bar) {
    return MessageCenter::DelMessageDelivery::Bind(bar, &BetTopBar::OnChipsChange);
}
}  // namespace

const framework::CtrlBinder<BetTopBar>& BetTopBar::Binder() {
    using B = BetTopBar;
    static const auto binder = framework::CtrlBinder<B>("BetTopBar", kLayout)
        .Click(&B::_backBtn, "BackBtn", &B::OnBackBtnClick)
        .Node(&B::_chipsText, "Chips/ChipsText");
    return binder;
}

engine::RectTransform* BetTopBar::Load(engine::GameObject* parent, std::function<void()> onBack) {
    engine::GameObject* go = engine::Layout::Instantiate(kLayout, parent, false);
    BetTopBar* bar = go ? go->GetComponent<BetTopBar>() : nullptr;
    if (!bar) return nullptr;
    go->Rect().SetLocalScale({1, 1});
    go->Rect().SetLocalPosition({0, 0});
    bar->onBack_ = std::move(onBack);
    // The text pointer is set in Awake, so this counts on Awake having run during Instantiate;
    // without it the caller gets null.
    return bar->_chipsText ? &bar->_chipsText->gameObject()->Rect() : nullptr;
}

void BetTopBar::Awake() {
    Binder().FindObjs(*this, *gameObject());
    Binder().InitUIEvent(*this);
    // Messages only report later changes, so the starting amount is filled in here.
    FreshChips();
    MessageCenter::AddMsgListener(MessageType::MsgInfo_CashAsset_ChipsChange, ChipsHandler(this));
}

void BetTopBar::OnDestroy() {
    MessageCenter::RemoveMsgListener(MessageType::MsgInfo_CashAsset_ChipsChange, ChipsHandler(this));
}

void BetTopBar::OnBackBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // Load may have been given an empty callback, and calling an empty std::function throws.
    if (onBack_) onBack_();
}

void BetTopBar::OnChipsChange(const framework::KeyValuesUpdate* message) {
    (void)message;
    // The message content is ignored; the amount is read afresh from the record.
    FreshChips();
}

void BetTopBar::FreshChips() {
    if (_chipsText)
        _chipsText->SetText(framework::StringHelper::FormatCurrency(data::RecordManager::Instance().m_kCashAsset.Chips));
}

}  // namespace screens
