#pragma once
// The strip at the top of the lobby and of several other screens: level and level progress,
// chips and the total of power-ups, each with a plus button into the shop, and a settings or a
// back button. Every screen loads its own copy (LoadTopBar); the copy follows the record's
// chips and power-up messages for as long as it lives. A chips change that comes with a
// message counts the display up (or down) over 1.2 s; a newer change stops a count still
// running and starts from the value on display, so the display always ends on the record.
#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "lobby/main/TopBarCtrl_Base.h"

namespace lobby {

class TopBar : public TopBarCtrl_Base {
public:
    enum class TopBarType { None = 0, Setting = 1, Back = 2 };
    static constexpr float kChipsCountSeconds = 1.2f;

    // A fresh copy of the top bar under parent, at scale 1 and position 0; null when the layout
    // is missing.
    static TopBar* LoadTopBar(engine::GameObject* parent, TopBarType setMainSacene,
                              std::function<void()> delegateOnClickBackBtnFrom = {});

    void Init();
    void Delegate_ChipsChange(const framework::KeyValuesUpdate* kv);
    void FreshUpgradeProcess(float animTime);
    void FreshPowerInventoryInfo(const framework::KeyValuesUpdate* kv);

    int64_t Chips() const { return _newChips; }
    void SetChips(int64_t value);
    engine::RectTransform* ChipsTextRtf() const { return _chipsInventory ? &_chipsInventory->gameObject()->Rect() : nullptr; }
    engine::RectTransform* chipTf() const { return _item_Chips; }
    engine::RectTransform* chipsHeadTf() const { return _item_Chips; }
    engine::RectTransform* xpTf() const { return _process; }
    engine::RectTransform* powerHeadTf() const { return _item_Powerups; }

    void OnAddChipsBtnClick() override;
    void OnAddPowerBtnClick() override;
    void OnSettingClick() override;
    void OnGoBackBtnClick() override;

    int64_t _newChips = 0;
    std::function<void()> delegateOnClickBackBtn;
    TopBarType topBarType = TopBarType::None;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPowerUpsMessage(const framework::KeyValuesUpdate* kv) { FreshPowerInventoryInfo(kv); }
    engine::Tween chipsCount_;
    engine::Tween levelFill_;
    bool bound_ = false;
};

}  // namespace lobby
