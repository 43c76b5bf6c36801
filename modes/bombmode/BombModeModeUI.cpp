/*
 * Plays a bomb going off over a set of cells. Init hides the two templates, and ShowBomb starts a
 * coroutine that copies them: one picture at the centre and one explosion per cell. Each cell's
 * award and hiding are handed to the scheduler, while the coroutine waits out the explosion and
 * then reports the end through the callback.
 */
#include "modes/bombmode/BombModeModeUI.h"

#include <utility>

#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

void BombModeModeUI::Init() {
    // Has to come first, as the lines below use the objects it finds.
    FindObjs();
    UT_Helper::SetActive(_bombAnimTf, false);
    if (_bombIcon) UT_Helper::SetActive(_bombIcon->gameObject(), false);
}

void BombModeModeUI::ShowBomb(core::LC_Cell* lC_CellCenter, std::vector<core::LC_Cell*> bombCells,
                              std::function<void()> overAnimEvent) {
    // The raw pointers become references before any waiting starts, so that a cell destroyed in
    // the meantime can be noticed by a null check.
    std::vector<engine::Ref<core::LC_Cell>> cells(bombCells.begin(), bombCells.end());
    StartCoroutine("DoBomb", DoBomb(lC_CellCenter, std::move(cells), std::move(overAnimEvent)));
}

engine::Image* BombModeModeUI::CrearBombImage(engine::Vector2 postion) {
    if (!_bombIcon || !_bombIconTf) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_bombIcon->gameObject(), _bombIconTf, false);
    copy->Rect().SetPosition(postion);
    return copy->GetComponent<engine::Image>();
}

engine::ArmatureComponent* BombModeModeUI::GetNewBombArmature(engine::Vector2 worldPos) {
    if (!_bombAnimTf) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_bombAnimTf, _bombAnimTf->Parent(), false);
    copy->Rect().SetPosition(worldPos);
    // The armature sits on the copy's first child, so the caller has to activate that child's
    // parent to show the explosion.
    return copy->ChildCount() > 0 ? copy->Child(0)->GetComponent<engine::ArmatureComponent>() : nullptr;
}

engine::Coroutine BombModeModeUI::DoBomb(engine::Ref<core::LC_Cell> center, std::vector<engine::Ref<core::LC_Cell>> cells,
                                         std::function<void()> overAnimEvent) {
    engine::Ref<engine::GameObject> bombPicture;
    if (core::LC_Cell* cell = center.Get())
        if (engine::Image* picture = CrearBombImage(cell->transform().Position())) {
            bombPicture = picture->gameObject();
            picture->gameObject()->SetActive(true);
        }
    // There is no wait inside the loop, so the explosions start together and not one after
    // another.
    for (const engine::Ref<core::LC_Cell>& ref : cells) {
        core::LC_Cell* cell = ref.Get();
        if (!cell) continue;
        if (engine::ArmatureComponent* blast = GetNewBombArmature(cell->transform().Position())) {
            // The copy's holder is shown; showing it plays the explosion.
            if (engine::GameObject* holder = blast->gameObject()->Parent()) holder->SetActive(true);
        }
        if (auto* scheduler = framework::SchudleManger::Instance())
            scheduler->Schudle(this, [this, ref, bombPicture] { BlastCell(ref, bombPicture); }, kBlastSeconds);
    }
    // One wait covers all cells, and the callback is invoked once, even when the cell list is
    // empty.
    co_await engine::WaitForSeconds{kExplosionSeconds};
    framework::SomeExtend::MyInvoke(overAnimEvent);
}

void BombModeModeUI::BlastCell(engine::Ref<core::LC_Cell> cell, engine::Ref<engine::GameObject> bombPicture) {
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::bomb);
    if (core::LC_Cell* view = cell.Get()) view->JustGetCellAward();
    // The picture is shared by all blasts of one bomb while this runs once per cell, so it may
    // already be gone.
    if (engine::GameObject* picture = bombPicture.Get()) engine::Object::Destroy(picture);
    // The reference is read again because the award call has run since the last check.
    if (core::LC_Cell* view = cell.Get()) UT_Helper::SetActive(view->gameObject(), false);
}

}  // namespace modes
