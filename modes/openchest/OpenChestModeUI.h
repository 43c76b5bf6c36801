#pragma once
// The Open Chest view over a card: the five chests (children of "Box", chest j opened by key
// j + 1, each hiding a letter), the five key images (children of "Keys", "Key_" + id, hidden)
// and the five letter places (children of "ItemMoveParent") the letters fly to on a win. The
// chests stand in a random order on the card while their key ids stay tied to their children.
// The card drives the view; callbacks reach the card through weak handles.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "modes/openchest/OpenChestModeUICtrl_Base.h"

namespace modes {

class OpenChestModeUI : public OpenChestModeUICtrl_Base {
public:
    static inline const std::string kIdleState = "ChestMode";
    static inline const std::string kOpenState = "OpenTheChest";
    static constexpr float kKeyToChestSeconds = 0.88f;
    static constexpr float kOpenSeconds = 1.5f;
    static constexpr float kLetterMoveSeconds = 0.88f;
    static constexpr float kLetterSizeSeconds = 0.35f;
    static constexpr float kLetterStagger = 0.25f;
    static constexpr float kBannerDelay = 2.0f;

    struct ChestBox {
        int keyId = 0;                         // the key that opens it
        engine::Ref<engine::GameObject> selfTf;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Image> letterImage;  // its child "Letter"
    };

    std::vector<ChestBox> chestBoxes;                 // in the order of the children of "Box"
    std::vector<engine::Ref<engine::Image>> keyImages;

    // Binds the nodes, collects the chests (each starts its idle state) and puts them on the
    // chests' places in a random order; collects and hides the key images.
    void Init();
    // The key image "Key_" + keyId, or nullptr.
    engine::Image* GetKeyIcon(int keyId) const;
    // The first chest opened by keyIdHelper, or nullptr.
    ChestBox* ChestOf(int keyIdHelper);
    // Moves the key to its chest; then hides it, opens the chest with its sound and calls
    // overMoveEvent 1.5 s later.
    void PlayOpenBox(engine::Image* keyImage, int keyIdHelper, std::function<void()> overMoveEvent);
    // Flies the chests' letters to the letter places one after another and calls overAimEvent
    // 2 s after the last one starts; a place without its chest stops the flight (logged) and
    // overAimEvent is never called.
    void PlayBingo(std::function<void()> overAimEvent);
};

}  // namespace modes
