#pragma once
// The Fireworks City view over a card: the rocket with its fuse, one fire per column that grows
// with the column's daubs, the fireworks animation and the template of a daubed cell's burst.
// The card drives it: DownTheFire on every daub, one of the two launches on a win.
#include <array>
#include <functional>
#include <map>

#include "engine/anim/ArmatureComponent.h"
#include "modes/fireworkscity/FireworksCityOptionCtrl_Base.h"

namespace modes {

class FireworksCityOption : public FireworksCityOptionCtrl_Base {
public:
    static constexpr int kColumns = 5;
    static constexpr int kMaxGrow = 5;
    static constexpr float kFuseSeconds = 0.6f;
    static inline const std::string kAnimation = "newAnimation";
    // Called with the fireworks' duration when they start.
    using AfterLaunch = std::function<void(float seconds)>;

    Rocket_IC rocket_IC;
    std::map<int, engine::Ref<screens::FireParticleEx>> dictOfFireEffect;
    std::array<int, kColumns> selfId{};  // daubs per column
    engine::Ref<engine::ArmatureComponent> fireworksArmature;

    // Binds the children, hides the fireworks, the burst template and the five fires.
    void Init();
    // A daub in a column: the column's fire shows and grows by one step (up to five).
    void DownTheFire(int col);
    // A copy of the burst template, shown at a world position.
    engine::GameObject* ShowCellExplosion(engine::Vector2 worldPos);
    // A column's win: the other fires go out, the column's fire runs along the fuse to the
    // rocket's foot, then the rocket goes up as fireworks.
    void StartFireAndPlayRocket(int fireTag, AfterLaunch action);
    // A forced win: the fires go out and the rocket goes up at once.
    void StartFireAndPlayRocket(AfterLaunch action);

    screens::FireParticleEx* Fire(int col) const;

private:
    void HideFires(int except = -1);
    void PlayFireworks(const AfterLaunch& action);
};

}  // namespace modes
