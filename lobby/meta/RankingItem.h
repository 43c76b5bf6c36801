#pragma once
// One row of the ranking panel (layout "Prefabs/RankingItem"): a medal for the first three
// places, else the row's range of places; placeholder name and experience; the row's coin and
// chips rewards.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class RankingItem : public engine::Component {
public:
    static const framework::CtrlBinder<RankingItem>& Binder();

    engine::GameObject* uiGmObjFirst = nullptr;
    engine::GameObject* uiGmObjSecond = nullptr;
    engine::GameObject* uiGmObjThird = nullptr;
    engine::Text* uiTextRange = nullptr;
    engine::Text* uiTextName = nullptr;
    engine::Text* uiTextExperience = nullptr;
    engine::Text* uiTextAwardCoin = nullptr;
    engine::Text* uiTextAwardChips = nullptr;
    int _id = 0;
    int _type = 0;

    // Row `id` of the daily (type 0), weekly (1) or monthly (2) ranking table; a row that does
    // not exist leaves the texts as they are.
    void Init(int id, int type);

protected:
    void Awake() override { Binder().FindObjs(*this, *gameObject()); }
};

}  // namespace lobby
