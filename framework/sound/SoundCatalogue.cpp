/*
 * Builds the lists of clip names on first use and maps ball numbers to column letters. Effects
 * come from three sources, joined in a fixed order: the SoundType constants, names put together by
 * callers, and the ball numbers. Music is kept in a list of its own.
 */
#include "framework/sound/SoundCatalogue.h"

#include "framework/sound/SoundType.h"
#include "framework/startup/SysDefine.h"

namespace framework {
namespace {
std::vector<std::string> CollectEffectNames() {
    using S = SoundType;
    // Written out by hand: a new effect constant in SoundType appears in the catalogue only once
    // it is added here. The background tracks are left out on purpose, as MusicNames holds them.
    std::vector<std::string> names = {
        S::collect_fly, S::daub, S::daub_xp, S::daub_coin, S::daub_chest, S::daub_wrong, S::add_balls,
        S::rocket, S::powerup_use, S::powerup_change, S::card_flip, S::draw_change, S::collect_now,
        S::open_chest, S::bingo, S::bingo2, S::bingo3, S::bingo4, S::level_up, S::achieve, S::click,
        S::close_menu, S::slot_win, S::slot_spin, S::florida_boat, S::florida_fail, S::balloon_fly,
        S::monster_arrow, S::poker, S::fire, S::fire_launch, S::appletree_water, S::vegas_step,
        S::hollywood_fly, S::bomb, S::mole_hit, S::mole_appear, S::diamond_collect, S::yosemite_ice,
        S::yosemite_raise, S::climb_ladder, S::cowboy_catch, S::cowboy_rope, S::virus_clear,
        S::virus_spread, S::niagarafalls_rush, S::egg_open, S::egg_close, S::type};
    // Names only the callers make: the round-over banner, the countdown, a card's first bingo
    // ("bingo" followed by its count) and the called balls.
    for (const std::string& name : {SysDefine::Audio_RoundOver, std::string("ready"), std::string("go"),
                                    std::string("321go3"), std::string("321go2"), std::string("321go1"),
                                    SysDefine::Audio_bingo + "1"})
        names.push_back(name);
    for (int n = 1; n <= 75; ++n) names.push_back(std::to_string(n));
    return names;
}
}  // namespace

const std::vector<std::string>& SoundCatalogue::EffectNames() {
    // Filled on the first call rather than at program start, when string constants from other
    // files might not be constructed yet. Later calls return the same vector, so the reference
    // stays valid.
    static const std::vector<std::string> names = CollectEffectNames();
    return names;
}

const std::vector<std::string>& SoundCatalogue::MusicNames() {
    static const std::vector<std::string> names = {SoundType::bg_1, SoundType::bg_2, SoundType::bg_3,
                                                   SoundType::bg_4, SoundType::background};
    return names;
}

char SoundCatalogue::ColumnLetter(int number) {
    // Keeps the index below within 0 to 4. Without it 0 would give B, since -1 / 15 is 0.
    if (number < 1 || number > 75) return 0;
    // 15 gives 14 / 15 = 0, B; 16 gives 15 / 15 = 1, I; 75 gives 74 / 15 = 4, O.
    return "BINGO"[(number - 1) / 15];
}

}  // namespace framework
