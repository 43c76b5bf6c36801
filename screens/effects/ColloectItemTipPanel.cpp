/*
 * Runs the tip panel: it reads its layout settings, binds its widgets on Awake, closes on a click
 * and can play a timed demonstration on a card view. The doProgess flag from the layout gates that
 * demonstration and is cleared by the first start. A stored preference tells whether the tip still
 * counts as unseen.
 */
#include "screens/effects/ColloectItemTipPanel.h"

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/PropertyReader.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"

namespace screens {

bool ColloectItemTipPanel::FirstAuto() { return engine::PlayerPrefs::GetInt(kFirstAutoKey, 0) == 0; }

void ColloectItemTipPanel::SetFirstAuto(bool value) {
    // The stored number is the reverse of the flag: false stores 1, and a key never written reads
    // as 0, which FirstAuto reports as true.
    engine::PlayerPrefs::SetInt(kFirstAutoKey, value ? 0 : 1);
    engine::PlayerPrefs::Save();
}

void ColloectItemTipPanel::ApplyProperties(const nlohmann::json& properties) {
    const engine::PropertyReader reader(properties, *this);
    doProgess = reader.Bool("doProgess", doProgess);
    if (engine::GameObject* node = reader.Node("lC_Card")) lC_Card = node->GetComponent<core::LC_CardBase>();
    if (auto it = properties.find("stayImages"); it != properties.end()) {
        if (!it->is_array()) {
            reader.Warn("stayImages", "is not a list of node paths");
            // Leaves the whole function, so properties read after this block would be skipped for
            // a malformed list.
            return;
        }
        for (const nlohmann::json& path : *it) {
            if (!path.is_string()) continue;
            engine::GameObject* node = gameObject()->Find(path.get<std::string>());
            if (engine::Image* image = node ? node->GetComponent<engine::Image>() : nullptr) stayImages.emplace_back(image);
            else reader.Warn("stayImages", "names no image at " + path.get<std::string>());
        }
    }
}

void ColloectItemTipPanel::Awake() {
    // The nodes must be found first, as the next two lines rely on them.
    FindObjs();
    InitUIEvent();
    if (_card_Colloect) _card_Colloect->SetActive(false);
}

void ColloectItemTipPanel::Start() { StartCoroutine(IdleLoop()); }

engine::Coroutine ColloectItemTipPanel::IdleLoop() {
    for (;;) co_await engine::WaitForSeconds{kIdleLoopSeconds};
}

void ColloectItemTipPanel::OnCloseClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    framework::UIManager::Instance()->Close(framework::UIPanelType::ColloectItemTipPanel, true);
}

core::Cell* ColloectItemTipPanel::GetCellData(int /*cardIndex*/, int cellCol, int cellRow) {
    // The card index is ignored because the panel holds a single card.
    return card ? card->GetCell(cellCol, cellRow) : nullptr;
}

void ColloectItemTipPanel::StartShowAnim() {
    if (!doProgess) return;
    // Cleared before the coroutine starts, so a second call cannot start another run.
    doProgess = false;
    framework::Debuger::Log(std::to_string(engine::Time::TimeSinceStart()) + " StartShowAnim");
    StartCoroutine(Demonstration());
}

engine::Coroutine ColloectItemTipPanel::Demonstration() {
    co_await engine::WaitForSeconds{1.0f};
    // The waits add up to 1 + 5 * 2 + 1 = 12 s before the bingo animation; the view is destroyed 5
    // s later, at 17 s.
    for (int i = 0; i < 5; ++i) co_await engine::WaitForSeconds{2.0f};
    co_await engine::WaitForSeconds{1.0f};
    if (core::LC_CardBase* view = lC_Card.Get()) view->PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
    co_await engine::WaitForSeconds{5.0f};
    // The reference is resolved again after the wait, because the view may have been destroyed in
    // the meantime.
    if (core::LC_CardBase* view = lC_Card.Get()) engine::Object::Destroy(view->gameObject());
}

}  // namespace screens
