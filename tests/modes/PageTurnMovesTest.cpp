// Pieces that travel over a card while the play screen turns its card page: every kind of move
// goes along with its card and ends on its cell or slot of that card, not where that spot was on
// the screen when the move began. The bench's page slides by a page height in the page-turn time,
// as the page head of a four- or six-card round does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tweens.h"
#include "modes/diamondspark/GameCoreDiamondsPark.h"
#include "modes/diamondspark/LC_CardDiamondsPark.h"
#include "modes/fireworkscity/LC_CardFireworksCity.h"
#include "modes/flytosky/LC_CardFlyToSky.h"
#include "modes/goldenapple/GameCoreGoldenApple.h"
#include "modes/goldenapple/LC_CardGoldenApple.h"
#include "modes/goldenbridge/GameCoreGoldenBridge.h"
#include "modes/goldenbridge/LC_CardGoldenBridge.h"
#include "modes/hollywood/GameCoreHollywood.h"
#include "modes/hollywood/LC_CardHollywood.h"
#include "modes/liberty/GameCoreLiberty.h"
#include "modes/liberty/LC_CardLiberty.h"
#include "modes/openchest/GameCoreOpenChest.h"
#include "modes/openchest/LC_CardChest.h"
#include "modes/slotscell/GameCoreSlotsCell.h"
#include "modes/slotscell/LC_CardSlotsCell.h"
#include "modes/squarebomb/LC_CardSquareBomb.h"
#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/swampmaze/LC_CardSwampMaze.h"
#include "modes/vegas/GameCoreVegas.h"
#include "modes/vegas/LC_CardVegas.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "modes/viralcollapse/LC_CardViralCollapse.h"
#include "modes/westcowboy/GameCoreWestCowboy.h"
#include "modes/westcowboy/LC_CardCowBoy.h"
#include "modes/whacamole/GameCoreWhacaMole.h"
#include "modes/whacamole/LC_CardWhacaMole.h"
#include "screens/play/GamePanel.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using engine::RectTransform;
using engine::Vector2;

// What a case follows once it has started its move: the moving piece (null while it is not
// there or once its move is over) and the world position of the spot it is going to.
struct Watch {
    // Asked again after every step. Null before the move means keep waiting; null after the page
    // turn has begun means the move is over.
    std::function<RectTransform*()> piece;
    // Read once, when the piece has begun to move and the page has not. It may therefore use state
    // that the move itself sets, such as the newest virus cell or the step being climbed to.
    std::function<Vector2()> target;
};

// One row of the test table. Run uses the functions in a fixed order: rules before the bench
// exists, beforeFill while it is being built, start on the finished card.
struct MoveCase {
    const char* name;
    data::GameMode mode;
    std::function<void()> rules;                       // registers planned rules; may be empty
    std::function<void(core::GameCore&)> beforeFill;   // may be empty
    // Should finish with the call that sets off the move, since Run begins to watch for the piece
    // as soon as this returns.
    std::function<Watch(modes::ModeCard&)> start;
    double follow;  // seconds to follow the piece after the page turned
};

// Compares all positions in the card's own coordinates. A piece that travels with its card is not
// disturbed there by the page turn, while a piece aimed at a fixed point on the screen ends about
// a page height off.
class PageTurnMovesTest : public ModeTest {
protected:
    static constexpr double kFine = 0.02;  // steps fine enough to see a piece just before it lands
    // A piece that vanishes on landing is last seen one step earlier, so the tolerance has to
    // cover the way it makes in one step at the end of its move.
    static constexpr float kOnSpot = 3.0f; // card units; a page away is a thousand

    // Turns a world position into the card's coordinates. If card and piece both rise by the same
    // amount, the result stays the same.
    static Vector2 OnCard(const core::LC_CardBase& card, Vector2 world) {
        return card.transform().InverseTransformPoint(world);
    }
    // Starts the daub of the cell at `pos` (its end comes in later frames).
    void Tap(core::LC_CardBase& card, int pos) {
        // A cell without a view is skipped quietly; the case then fails in Run because no move
        // starts.
        if (core::LC_Cell* cell = CellViewAt(card, pos)) cell->OnForceClick();
    }
    // For pieces that are hidden when they arrive. A hidden parent counts as hidden too.
    static RectTransform* Shown(RectTransform* rect) {
        return rect && rect->gameObject()->ActiveInHierarchy() ? rect : nullptr;
    }
    // For pieces that stay visible after landing: the piece counts as gone as soon as its tween
    // ends, so what it does afterwards is not measured.
    static RectTransform* Tweening(RectTransform* rect) {
        return rect && engine::Tweens::IsTweening(rect) ? rect : nullptr;
    }
    // The piece that comes up as child `at` of `parent` (children made by the move come after
    // those it had), followed while it lives.
    static std::function<RectTransform*()> NewChild(const engine::GameObject* parent, size_t at) {
        // Both values are shared because the returned function is copied into a Watch or into
        // another lambda, and every copy must follow the same object.
        auto found = std::make_shared<engine::Ref<engine::GameObject>>();
        auto looked = std::make_shared<bool>(false);
        return [parent, at, found, looked]() -> RectTransform* {
            // The index is used once. Afterwards the object itself is followed, so siblings that
            // come or go cannot switch the watch to another piece.
            if (!*looked && parent && at < parent->ChildCount()) {
                *found = parent->Child(at);
                *looked = true;
            }
            // Null until the child has come up, and again once it has been destroyed.
            engine::GameObject* piece = found->Get();
            return piece ? &piece->Rect() : nullptr;
        };
    }

    // Runs one case: the move starts, the page turns while the piece is on its way, and the
    // piece is followed to the end of its move.
    void Run(const MoveCase& c) {
        SCOPED_TRACE(c.name);
        if (c.rules) c.rules();
        Bench(c.mode, 1, c.beforeFill);
        auto* card = BenchCard<modes::ModeCard>(0);
        ASSERT_TRUE(card);
        const Watch watch = c.start(*card);

        bool seen = false, moving = false;
        Vector2 first{};
        // Waits up to six seconds until the piece is more than one unit from where it was first
        // seen. Being visible is not enough: an Open Chest key rests on its cell for 0.8 s, and
        // turning the page during that rest would not test its flight.
        for (double t = 0; t < 6 && !moving; t += kFine) {
            engine_->Step(kFine);
            const RectTransform* piece = watch.piece();
            if (!piece) continue;
            const Vector2 at = OnCard(*card, piece->Position());
            // The start point is fixed at the first sighting; later distances are measured from
            // it.
            if (!seen) first = at;
            seen = true;
            moving = Vector2::Distance(at, first) > 1.0f;
        }
        ASSERT_TRUE(moving) << "the move never started";

        // Taken in card coordinates before the page turns, so it stays valid while the card moves.
        const Vector2 target = OnCard(*card, watch.target());
        RectTransform& page = page_->Rect();
        // Slides the whole bench page up by one page height from where it stands, taking the card
        // along while the piece is still travelling.
        engine::Tweens::MoveAnchoredY(&page, page.AnchoredPosition().y + screens::GamePanel::kPageHeight,
                                      screens::GamePanel::kPageSeconds);
        // If the piece is never seen again, the start point is what gets compared, and the check
        // fails for a move that was cut short.
        Vector2 last = first;
        for (double t = 0; t < c.follow; t += kFine) {
            engine_->Step(kFine);
            const RectTransform* piece = watch.piece();
            // Leaves `last` at the final sighting, up to one 0.02 s step before the landing.
            if (!piece) break;
            last = OnCard(*card, piece->Position());
        }
        EXPECT_LT(Vector2::Distance(last, target), kOnSpot)
            << "ended at (" << last.x << ", " << last.y << ") of its card, going to (" << target.x << ", " << target.y << ")";
        // Each case ends by removing its bench, after which the references held by its watch are
        // no longer valid.
        engine::Object::DestroyImmediate(page_);
        Step();
    }
};

TEST_F(PageTurnMovesTest, EveryKindOfMoveGoesAlongWithItsCardWhenThePageTurns) {
    using data::GameMode;
    // The fields are given by position: name, mode, rules, beforeFill, start, follow. An empty
    // pair of braces leaves a function out. The watches hold views and cards by reference, which
    // works because Run uses them up before it destroys the bench.
    const MoveCase cases[] = {
        {"Vegas walk to the hotel", GameMode::Vegas, {},
         [](core::GameCore& rules) { static_cast<modes::GameCoreVegas&>(rules).dictJJJ[0] = {0, 20, 24, 23, 22}; },
         [this](modes::ModeCard& card) {
             auto& vegas = static_cast<modes::LC_CardVegas&>(card);
             Daub(card, 5);
             StepSeconds(1.5);
             // Cell 15 is opened ahead of 10, so the column still has a gap. The later tap on 10
             // closes it and sets off one long walk down to cell 20.
             Daub(card, 15);
             Tap(card, 10);  // opens 5 -> 10 -> 15 -> the hotel
             return Watch{[&vegas] { return vegas.vegasModeUI->player(); }, [&vegas] { return vegas.CellWorldPos(20); }};
         },
         4.0},
        {"Swamp Maze boat", GameMode::SwampMaze, {},
         [this](core::GameCore& rules) {
             static_cast<modes::GameCoreSwampMaze&>(rules).dictOfCellPosOrder[0] = {4, 20, 24};
             // The route on the bottom row runs from 20 to 24. With 21 and 22 open from the start,
             // the tap on 23 closes the last gap.
             for (int pos : {21, 22}) PreOpen(0, pos);
         },
         [this](modes::ModeCard& card) {
             auto& maze = static_cast<modes::LC_CardSwampMaze&>(card);
             Tap(card, 23);
             return Watch{[&maze] { return maze.swampMazeModeUI->_boat; }, [&maze] { return maze.CellWorldPos(24); }};
         },
         4.0},
        {"Swamp Maze chaser", GameMode::SwampMaze, {},
         [this](core::GameCore& rules) {
             static_cast<modes::GameCoreSwampMaze&>(rules).dictOfCellPosOrder[0] = {4, 20, 24};
             // The same for the right-hand column: between 4 and 24, cells 9 and 14 are open and
             // the tap on 19 joins them.
             for (int pos : {9, 14}) PreOpen(0, pos);
         },
         [this](modes::ModeCard& card) {
             auto& maze = static_cast<modes::LC_CardSwampMaze&>(card);
             Tap(card, 19);
             return Watch{[&maze] { return maze.swampMazeModeUI->_pacMan; }, [&maze] { return maze.CellWorldPos(24); }};
         },
         5.0},
        {"Fly To Sky merged arrow", GameMode::FlyToSky, {}, {},
         [this](modes::ModeCard& card) {
             auto& sky = static_cast<modes::LC_CardFlyToSky&>(card);
             // This daub is completed first, so the merge begins with the tap on 7 and can be
             // watched from its start. The merged arrow belongs halfway between cells 2 and 7.
             Daub(card, 2);
             Tap(card, 7);  // rows 0 and 1 of column 2 merge
             return Watch{[&sky]() -> RectTransform* {
                              // The list is read anew at each step and may be empty, in which case
                              // there is nothing to follow yet.
                              const auto& arrows = sky.flyToSkyModeUI->GrowArrows(2);
                              return arrows.empty() ? nullptr : &arrows[0].growImage->gameObject()->Rect();
                          },
                          [&sky] { return (sky.CellWorldPos(2) + sky.CellWorldPos(7)) * 0.5f; }};
         },
         1.5},
        {"Liberty statue", GameMode::Liberty, {},
         [this](core::GameCore&) {
             // Clears the marks of the whole card so that the single statue is the one on cell 0,
             // whatever the build had placed.
             for (int pos = 0; pos < 25; ++pos) CellAt(0, pos)->allPurposeItemId = 0;
             CellAt(0, 0)->allPurposeItemId = modes::GameCoreLiberty::kStatueMark;
         },
         [this](modes::ModeCard& card) {
             modes::LibertyModeUI& view = *static_cast<modes::LC_CardLiberty&>(card).libertyModeUI;
             const engine::GameObject* holder = view._statuteIcon->gameObject()->Parent();
             // Counted before the tap, because the copy that flies is appended and takes this
             // number as its index.
             const size_t before = holder->ChildCount();
             Tap(card, 0);
             return Watch{NewChild(holder, before),
                          [&view] { return modes::LibertyModeUI::Slot(view._trayLeft, 1)->Position(); }};
         },
         2.0},
        {"Viral Collapse virus", GameMode::ViralCollapse, {},
         [](core::GameCore& rules) {
             // Keeps the card from winning, so that the third ball event brings a spread.
             static_cast<modes::GameCoreViralCollapse&>(rules).startCheckBingoIndex = {modes::GameCoreViralCollapse::kNeverWins};
         },
         [this](modes::ModeCard& card) {
             auto& viral = static_cast<modes::LC_CardViralCollapse&>(card);
             const engine::GameObject* holder = viral.serumVirusMode->_virusSourcesAnim->gameObject()->Parent();
             CallBall(0);
             CallBall(0);
             CallBall(1);  // every third ball event spreads
             return Watch{[holder]() -> RectTransform* {
                              // Searches from the newest child back to the oldest for one that is
                              // being moved. The count is unsigned, so the test comes before the
                              // decrement and the loop ends after index 0.
                              for (size_t i = holder->ChildCount(); i-- > 0;)
                                  if (engine::Tweens::IsTweening(&holder->Child(i)->Rect())) return &holder->Child(i)->Rect();
                              return nullptr;
                          },
                          [&viral] { return viral.allVirusCell.back()->transform().Position(); }};
         },
         1.5},
        {"Viral Collapse serum", GameMode::ViralCollapse, {},
         [](core::GameCore& rules) { static_cast<modes::GameCoreViralCollapse&>(rules).startCheckBingoIndex = {10}; },
         [this](modes::ModeCard& card) {
             modes::ViralCollapseModeUI& view = *static_cast<modes::LC_CardViralCollapse&>(card).serumVirusMode;
             // Eleven called balls, one past the index of 10 set in the rules, so that the next
             // daub is allowed to win.
             Rules()->calledBallList.assign(11, 1);
             Tap(card, 1);  // the first daub after the hidden count wins
             return Watch{[&view] { return Shown(view._serumIcon); },
                          [&view] { return view._serumGetAnim->gameObject()->Rect().Position(); }};
         },
         1.5},
        {"West Cowboy lasso throw", GameMode::WestCowboy, {}, {},
         [this](modes::ModeCard& card) {
             auto& cowboy = static_cast<modes::LC_CardCowBoy&>(card);
             // Remembered before the tap, since the throw may change the list.
             const int caught = cowboy.lassoStates.front();
             Tap(card, static_cast<modes::GameCoreWestCowboy&>(*Rules()).TargetsOf(0).front());
             return Watch{[&cowboy, caught]() -> RectTransform* {
                              modes::CowBoyLassoaInfo* rig = cowboy.cowBoyLassoaInfo.Get();
                              // Once the caught cell hangs on the lasso, the throw is over and the
                              // way back begins. Following the lasso further would measure the
                              // return and not the arrival.
                              if (cowboy.CellViewAtPos(caught)->gameObject()->IsChildOf(rig->gameObject())) return nullptr;
                              return Shown(rig->_lassoFace);
                          },
                          [&cowboy, caught] { return cowboy.CellWorldPos(caught); }};
         },
         3.0},
        {"West Cowboy pushed lasso", GameMode::WestCowboy, {}, {},
         [](modes::ModeCard& card) {
             auto& cowboy = static_cast<modes::LC_CardCowBoy&>(card);
             // A copy on purpose: the push changes lassoStates, and the two lists are compared
             // afterwards.
             const std::vector<int> free = cowboy.lassoStates;
             const engine::GameObject* holder = cowboy.lassoBackPos.Get();
             const size_t before = holder->ChildCount();
             cowboy.CowBoyPushOneLasso(nullptr, nullptr);
             int aim = -1;
             // The push does not report its target, so it is found as the cell that has left the
             // list. If the list was {2, 9, 14} and is now {2, 14}, the lasso is aimed at 9.
             for (int pos : free)
                 if (std::find(cowboy.lassoStates.begin(), cowboy.lassoStates.end(), pos) == cowboy.lassoStates.end()) aim = pos;
             return Watch{[piece = NewChild(holder, before)] { return Tweening(piece()); },
                          [&cowboy, aim] { return cowboy.CellWorldPos(aim); }};
         },
         1.5},
        {"Golden Bridge climber", GameMode::GoldenBridge, {},
         [](core::GameCore& rules) {
             // Puts one upward icon on cell 6 as the card's whole set, so that the tap there sets
             // off a climb.
             static_cast<modes::GameCoreGoldenBridge&>(rules).cardWithDirIconTypeOrder = {{0, {{6, modes::DirIconType::UP}}}};
         },
         [this](modes::ModeCard& card) {
             auto& bridge = static_cast<modes::LC_CardGoldenBridge&>(card);
             RectTransform* climber = &bridge.playerArmature->gameObject()->Rect();
             Tap(card, 6);
             return Watch{[climber] { return Tweening(climber); },
                          [&bridge, climber] {
                              // The climb changes the height alone, so the target keeps the
                              // climber's own x and takes the height of the current step. This
                              // relies on stepIndex already naming the new step when the climber
                              // starts to move.
                              return climber->ParentRect()->TransformPoint({climber->LocalPosition().x, bridge.HeightOfStep(bridge.stepIndex)});
                          }};
         },
         3.0},
        {"Fireworks City fire to the fuse", GameMode::FireworksCity, {}, {},
         [this](modes::ModeCard& card) {
             modes::FireworksCityOption& view = *static_cast<modes::LC_CardFireworksCity&>(card).fireworksCityOption;
             // Daubs cells 2, 7, 12 and 17, four cells of column 2. The tap on 22 completes the
             // column and sends the fire off.
             for (int row = 0; row < 4; ++row) Daub(card, 2 + row * 5);
             Tap(card, 22);
             return Watch{[&view] { return Shown(&view.Fire(2)->gameObject()->Rect()); },
                          [&view] { return view.rocket_IC.fusePos5->Position(); }};
         },
         2.0},
        {"Whac-a-Mole hammer", GameMode::WhacaMole,
         [] { UsePlannedRules<modes::GameCoreWhacaMole>(data::GameMode::WhacaMole, {1}); }, {},
         [this](modes::ModeCard& card) {
             modes::WhacaMoleModeUI& view = *static_cast<modes::LC_CardWhacaMole&>(card).whacaMoleModeUI;
             StepSeconds(2);
             // The cell with the hammer is chosen by the rules, so it is asked for and not written
             // down here.
             Tap(card, static_cast<modes::GameCoreWhacaMole&>(*Rules()).HammerPos(0));
             return Watch{[&view] { return Tweening(view._hammer); }, [&view] { return view._moleFadeTf->Position(); }};
         },
         2.0},
        {"Hollywood garment", GameMode::Hollywood, {},
         [](core::GameCore& rules) { static_cast<modes::GameCoreHollywood&>(rules).dictCardPushItemPos[0] = {0, 1, 2, 3, 4, 5}; },
         [this](modes::ModeCard& card) {
             auto& hollywood = static_cast<modes::LC_CardHollywood&>(card);
             modes::HollywoodModeUI& view = *hollywood.hollywoodModeUI;
             const engine::GameObject* holder = view._dressItemImage->gameObject()->Parent();
             // The garment that flies is a new sibling of the template image, so the count before
             // the tap is its index.
             const size_t before = holder->ChildCount();
             Tap(card, 0);
             return Watch{[piece = NewChild(holder, before)] { return Tweening(piece()); },
                          [&view, &hollywood] {
                              // Which garment lies on cell 0 is not fixed. Its kind is looked up
                              // through the cell and then leads to the image it flies to.
                              const auto kind = modes::HollywoodModeUI::GetModeType(hollywood.dictTypeWithCellID.at(0));
                              return view.GetAimImage(kind)->transform().Position();
                          }};
         },
         1.5},
        {"Golden Apple kettle", GameMode::GoldenApple, {},
         [](core::GameCore& rules) { static_cast<modes::GameCoreGoldenApple&>(rules).dictKettlePos[0] = {0, 6, 12, 18, 24}; },
         [this](modes::ModeCard& card) {
             modes::GoldenAppleModeUI& view = *static_cast<modes::LC_CardGoldenApple&>(card).goldenAppleModeUI;
             // Kettles are added below this holder, so the first new child is the one poured for
             // cell 0.
             const size_t before = view._kettlePos->ChildCount();
             Tap(card, 0);
             return Watch{NewChild(view._kettlePos, before),
                          [&view] { return view._wateringTf->Position(); }};
         },
         2.0},
        {"Open Chest key", GameMode::OpenChest, {},
         [](core::GameCore& rules) { static_cast<modes::GameCoreOpenChest&>(rules).dictOfCellKeysPos[0] = {3, 12, 20, 7, 24}; },
         [this](modes::ModeCard& card) {
             modes::OpenChestModeUI& view = *static_cast<modes::LC_CardChest&>(card).openChestModeUI;
             Tap(card, 20);  // key 3
             // The key is hidden when it goes into its chest, which ends the watch right at the
             // target.
             return Watch{[&view] { return Shown(&view.GetKeyIcon(3)->gameObject()->Rect()); },
                          [&view] { return view.ChestOf(3)->selfTf->Rect().Position(); }};
         },
         2.0},
        {"Open Chest letter", GameMode::OpenChest, {}, {},
         [](modes::ModeCard& card) {
             modes::OpenChestModeUI& view = *static_cast<modes::LC_CardChest&>(card).openChestModeUI;
             const engine::GameObject* places = view._itemMoveParent->gameObject();
             const size_t before = places->ChildCount();
             // Starts the flight of the letters directly, with no keys or win needed and an empty
             // callback. The first new child is the first letter, and it belongs on the first
             // place.
             view.PlayBingo({});
             return Watch{NewChild(places, before),
                          [places] { return places->Child(0)->Rect().Position(); }};
         },
         2.0},
        {"Diamonds Park diamond", GameMode::DiamondsPark, {},
         [](core::GameCore& rules) {
             // Makes the number on the first cell the card's single diamond. The number is read
             // from the rules, since the bench is still being built at this point.
             static_cast<modes::GameCoreDiamondsPark&>(rules).dictOfCellDiamodID = {{0, {rules.GetCellData(0, 0, 0)->CellId}}};
         },
         [this](modes::ModeCard& card) {
             auto& park = static_cast<modes::LC_CardDiamondsPark&>(card);
             modes::DiamGrowInfo& counter = *park.diamGrowInfos[0];
             const engine::GameObject* holder = counter._diamIconSmall_1->gameObject()->Parent();
             const size_t before = holder->ChildCount();
             // The click handler is called directly here, without a tap, so the cell has to be
             // marked as daubed by hand first.
             CellAt(0, 0)->Lighten = true;
             park.OnCellNumberClickRight(CellViewAt(card, 0), CellAt(0, 0));
             return Watch{NewChild(holder, before),
                          [&counter] { return counter._diamIconSmall_1->Position(); }};
         },
         2.0},
        {"Slots Cell chip", GameMode::SlotsCell, {}, {},
         [this](modes::ModeCard& card) {
             modes::SlotsModeUI& view = *static_cast<modes::LC_CardSlotsCell&>(card).slotsModeUI;
             const size_t before = view.gameObject()->ChildCount();
             // Taps the first chip cell that the rules name for this card, as chips have no fixed
             // place.
             Tap(card, static_cast<modes::GameCoreSlotsCell&>(*Rules()).ChipsOf(0).front());
             return Watch{[piece = NewChild(view.gameObject(), before)] { return Tweening(piece()); },
                          [&view] { return view.smallMachine->bar()->Position(); }};
         },
         2.0},
        {"Square Bomb gunsight", GameMode::SquareBomb, {}, {},
         [this](modes::ModeCard& card) {
             modes::SquareBombModeUI& view = *static_cast<modes::LC_CardSquareBomb&>(card).squareBombModeUI;
             const engine::GameObject* holder = view._gunsightTf->gameObject();
             const size_t before = holder->ChildCount();
             // Cells 0, 1, 5 and 6 form a two-by-two square in the top corner. The firing is
             // started on the view itself, so the card needs no bomb there.
             view.ShowFiringBomb({CellViewAt(card, 0), CellViewAt(card, 1), CellViewAt(card, 5), CellViewAt(card, 6)}, {});
             // The second gunsight starts on the first cell and walks on to the second.
             return Watch{[piece = NewChild(holder, before + 1)] { return Tweening(piece()); },
                          [&card] { return static_cast<modes::ModeCard&>(card).CellWorldPos(1); }};
         },
         0.6},
    };
    // The cases run one after the other, each on a bench of its own.
    for (const MoveCase& c : cases) Run(c);
}

}  // namespace
}  // namespace modes_test
