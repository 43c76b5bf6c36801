/*
 * Gives callers shared constants for clip names in place of string literals. A value is the bare
 * name, without folder or extension: SoundManager adds the audio prefix and, for effects, tries
 * the voice folder first. SoundCatalogue copies these constants into its effect and music lists,
 * so a constant added here has to be added there as well.
 */
#pragma once
// The catalogue of effect clip names; each value equals its name. `type` is the typing tick of
// the text printer.
#include <string>

namespace framework {

// The members are inline, so all source files that include this header share one object per name.
// They are std::string objects and may be constructed at run time, so initialisers of globals in
// other files shouldn't rely on them.
class SoundType {
public:
    static inline const std::string collect_fly = "collect_fly";
    static inline const std::string daub = "daub";
    static inline const std::string daub_xp = "daub_xp";
    static inline const std::string daub_coin = "daub_coin";
    static inline const std::string daub_chest = "daub_chest";
    static inline const std::string daub_wrong = "daub_wrong";
    static inline const std::string add_balls = "add_balls";
    static inline const std::string rocket = "rocket";
    static inline const std::string powerup_use = "powerup_use";
    static inline const std::string powerup_change = "powerup_change";
    static inline const std::string card_flip = "card_flip";
    static inline const std::string draw_change = "draw_change";
    static inline const std::string collect_now = "collect_now";
    static inline const std::string open_chest = "open_chest";
    // There is no constant for the clip of a card's first bingo: SoundCatalogue forms that name by
    // adding "1" to SysDefine::Audio_bingo.
    static inline const std::string bingo = "bingo";
    static inline const std::string bingo2 = "bingo2";
    static inline const std::string bingo3 = "bingo3";
    static inline const std::string bingo4 = "bingo4";
    static inline const std::string level_up = "level_up";
    static inline const std::string achieve = "achieve";
    // SoundManager::TryPlayClickEffect takes its name from SysDefine::Audio_Click, not from this
    // constant, so look at both when renaming the clip.
    static inline const std::string click = "click";
    // TryPlayCloseEffect likewise goes by SysDefine::Audio_Close.
    static inline const std::string close_menu = "close_menu";
    static inline const std::string slot_win = "slot_win";
    static inline const std::string slot_spin = "slot_spin";
    static inline const std::string florida_boat = "florida_boat";
    static inline const std::string florida_fail = "florida_fail";
    static inline const std::string balloon_fly = "balloon_fly";
    static inline const std::string monster_arrow = "monster_arrow";
    static inline const std::string poker = "poker";
    static inline const std::string fire = "fire";
    static inline const std::string fire_launch = "fire_launch";
    static inline const std::string appletree_water = "appletree_water";
    static inline const std::string vegas_step = "vegas_step";
    static inline const std::string hollywood_fly = "hollywood_fly";
    static inline const std::string bomb = "bomb";
    static inline const std::string mole_hit = "mole_hit";
    static inline const std::string mole_appear = "mole_appear";
    static inline const std::string diamond_collect = "diamond_collect";
    static inline const std::string yosemite_ice = "yosemite_ice";
    static inline const std::string yosemite_raise = "yosemite_raise";
    static inline const std::string climb_ladder = "climb_ladder";
    static inline const std::string cowboy_catch = "cowboy_catch";
    static inline const std::string cowboy_rope = "cowboy_rope";
    static inline const std::string virus_clear = "virus_clear";
    static inline const std::string virus_spread = "virus_spread";
    static inline const std::string niagarafalls_rush = "niagarafalls_rush";
    static inline const std::string egg_open = "egg_open";
    static inline const std::string egg_close = "egg_close";
    // The four numbered tracks are chosen by number: SoundManager joins "bg_" and the stored
    // index, so a renamed track would no longer be found by the rotation. A fifth track also needs
    // a new limit in ChooseBackgroundTrack, which goes back to 1 after 4.
    static inline const std::string bg_1 = "bg_1";
    static inline const std::string bg_2 = "bg_2";
    static inline const std::string bg_3 = "bg_3";
    static inline const std::string bg_4 = "bg_4";
    // Listed as music, but the numbered rotation doesn't form this name; it has to be asked for by
    // name.
    static inline const std::string background = "background";
    // Belongs to the effects although it follows the music tracks; SoundCatalogue puts it in
    // EffectNames.
    static inline const std::string type = "type";
};

}  // namespace framework
