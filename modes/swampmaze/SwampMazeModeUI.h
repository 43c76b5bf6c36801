#pragma once
// The Swamp Maze view on a card: the boat (a picture for each of its three lives), the chaser
// with its bite animation, the goal hole and the lost cover. Pieces are placed on cell world
// positions and moved along paths of them.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "modes/swampmaze/SwampMazeModeUICtrl_Base.h"

namespace modes {

class SwampMazeModeUI : public SwampMazeModeUICtrl_Base {
public:
    static constexpr float kBoatMoveSeconds = 1.85f;   // a whole boat move, however long
    static constexpr float kChaserStepSeconds = 0.5f;  // per point of a chaser move
    static constexpr int kPathResolution = 10;
    static inline const std::string kBiteAnimation = "newAnimation";

    // Where the chaser bites from, seen from the boat.
    enum class BiteDir { None = 0, FromRight = 1, FromLeft = 2, FromBelow = 3, FromAbove = 4 };

    engine::Ref<engine::ArmatureComponent> pacMacEatAnim;
    int currentHp = 3;

    // Binds the children, hides every piece and shows the boat picture of currentHp.
    void Init();
    void ShowBoatState();
    void SetPacManPos(engine::Vector2 position);
    void SetCellOfBoatPos(engine::Vector2 position);
    void SeCellOfLightPos(engine::Vector2 position);
    // Moves the boat along world positions (held in the view's frame, so a sliding card page
    // carries the move) in kBoatMoveSeconds; a move still running is completed first.
    // `overMove` runs at the end.
    void DoMoveBoat(const std::vector<engine::Vector2>& path, std::function<void()> overMove);
    // Moves the chaser along world positions (held as the boat's), stepTime per point;
    // `overMove` runs at the end.
    void DoMovePacMac(const std::vector<engine::Vector2>& path, std::function<void()> overMove, float stepTime);
    // One bite: the boat loses a life picture; the bite animation plays when the chaser stands
    // in the boat's row or column. `overEvent` runs when the bite is over.
    void DoEatAim(BiteDir dir, std::function<void()> overEvent);
    void ShowLostUI();
    // The bite direction from grid coordinates (row, column) of the chaser and the boat.
    static BiteDir GetDir(int chaserRow, int chaserCol, int boatRow, int boatCol);

private:
    void TurnBite(BiteDir dir);
    void EndBite(const std::function<void()>& overEvent);
};

}  // namespace modes
