/*
 * Gives the game's enumerations explicit 32-bit values and registers the spelling of their
 * enumerators through ENUM_NAMES, next to string constants for keys and layers. Code casts the
 * enumerators to integers to index lists filled elsewhere, so a value, its place in such a list
 * and its registered name have to agree. A change to an enumeration with registered names
 * therefore has to be made in two places here, as well as in the lists it indexes.
 */
#pragma once
// The game's shared vocabulary: enumerations used as array indices and event names, the keys of the
// player data, and the sorting layers the code assigns. Never renumber these.
#include <cstdint>

#include "engine/data/EnumNames.h"

// Serves as a scope only. The enumerations are scoped too, so the same word can carry different
// numbers: DRILL is 7 as an instrument but 11 as a sound, and neither converts to the other
// without a cast.
struct Configs {
    enum class INSTRUMENT_TYPE : int32_t {
        TOOTH_BRUSH = 0, TWEEZERS = 1, NEEDLE = 2, PLIERS = 3, CERAMIC_TOOTH = 4, CREAM = 5,
        GRINDING_MACHINE = 6, DRILL = 7, SPRAYER_MACHINE = 8, MEDICAL_CEMENT = 9, UV_LIGHT = 10,
        WATER_SPRAY = 11, XRAY = 12, KNIFE = 13, COTTON = 14, MEDICAL_SPRAY = 15, TARTAR = 16,
        BRACES = 17, DENTAL_FLOSS = 18, COTTON_SWAB = 19, WATER_EXTRACTION = 20,
    };
    // AudioManager uses the value directly as the position in _listSound, so the clips must be set
    // in this order: CLICK, 33, plays the thirty-fourth entry. A value beyond the end of the list
    // plays nothing. A new sound goes after the last one, so that the existing positions hold.
    enum class SOUND_INDEX : int32_t {
        CHOOSING_CHAR = 0, CHAIR_UP = 1, MOUTH_OPEN = 2, HAPPY = 3, CHAIR_DOWN = 4, TABLE_SHOW = 5,
        GEAR_UP = 6, GEAR_DOWN = 7, PURPLE_LIGHT = 8, PLIER = 9, INJECTION_NEEDLE = 10, DRILL = 11,
        BRUSH = 12, SCANNER = 13, SCANNER_DETECT = 14, ANTISEPTIC = 15, POLISHING = 16, BRACE = 17,
        TOOTHPASTE = 18, KNIFE = 19, COMPOSITE_RESIN = 20, APPLY_GEL = 21, WATER_TOOTHPICK = 22,
        REMOVE_TARTAR = 23, DRAIN_MACHINE = 24, FINISH_TASK = 25, WIN = 26, STAR_EFF = 27,
        GIFT_BOX = 28, DENTAL_FLOSS_TAKE_FOOD = 29, TWEEZERS_TAKE_TRASH = 30, END_GAME = 31,
        SQUISH = 32, CLICK = 33, REFUSE = 34, GIGGLE = 35, BLINK = 36,
    };
    // DataCenter::PatientName does not use these names; it reads the patient prefab's own object
    // name, so adding a patient there needs no enumerator for the name to work.
    enum class CHARACTER_NAME : int32_t { BLUE = 0, GREEN = 1, PINK = 2, ORANGE = 3, YELLOW = 4 };
    // The one enumeration here without registered names below.
    enum class BOOLEAN : int32_t { FALSE = 0, TRUE = 1 };
    enum class TOOTH_TYPE : int32_t { NORMAL = 0, SOFT = 1, HARD = 2, BROKEN = 3, BAD = 4, DECAY = 5, DIRTY = 6 };
    enum class NEEDLE_ANIM_STATE : int32_t { IDLE = 0, INJECT = 1, UNINJECT = 2 };
    enum class PLIERS_ANIM_STATE : int32_t { IDLE = 0, EDDY = 1 };
    // DECAY is 2 here but 5 in TOOTH_TYPE, so a number taken from one must not be cast to the
    // other.
    enum class DECAY_TOOTH_STATE : int32_t { YELLOW = 0, DRILLED = 1, DECAY = 2 };
    enum class TOOTH_SURGERY_STATE : int32_t { NEEDLE = 0, FIRST_SURGERY = 1, SECOND_SURGERY = 2 };
    // Picks an entry in both of DataCenter's brace lists: SQUARE, 1, stands for the second outline
    // and the second bracket. A new kind needs an entry at the same position in each.
    enum class BRACES_TYPE : int32_t { STAR = 0, SQUARE = 1, HEART = 2 };
    enum class FOOD_TYPE : int32_t { LEAF = 0, MEAT = 1 };

    // The spelling of these keys, mixed capitals included, is what identifies a stored value;
    // under a changed key, data saved earlier would no longer be found.
    static constexpr const char* LAST_DONE = "last_character_done";
    static constexpr const char* IS_FIRST_OPEN = "is_First_Open";
    static constexpr const char* PLAY_TIME = "Play_Time";
    static constexpr const char* IS_SOUND = "is_Sound";
    static constexpr const char* IS_MUSIC = "is_Music";
    static constexpr const char* IS_VIBRATION = "is_Vibration";
    static constexpr const char* COIN = "current_coin";
    static constexpr const char* CURRENT_BRUSH_ID = "currentBrushIndex";
    static constexpr const char* BRUSH_DATA = "brush_data";
    static constexpr const char* CURRENT_CHAR_INDEX = "currentCharIndex";
    // Layers are referred to by text, so the compiler cannot notice a name that matches no layer.
    static constexpr const char* LAYER_FRONT = "Front";
    static constexpr const char* LAYER_TOOTH = "Tooth";
};

// A separate type from Configs, one letter apart; the two share no members.
struct Config {
    static constexpr const char* FIREBASE_REMOTE_CONFIG_TIME = "ads_interval";
    static constexpr const char* FIREBASE_REMOTE_CONFIG_RESUME = "resume_ads";
    static constexpr const char* START_TIME_COUNT = "StartTimeCount";
    static constexpr const char* FINISH_TIME_COUNT = "FinishTimeCount";
};

// The names carry no numbers. They stand in the order of the enumerators, which run from 0 without
// gaps, so the fourth name, PLIERS, belongs to 3.
ENUM_NAMES(Configs::INSTRUMENT_TYPE, "TOOTH_BRUSH", "TWEEZERS", "NEEDLE", "PLIERS", "CERAMIC_TOOTH", "CREAM",
           "GRINDING_MACHINE", "DRILL", "SPRAYER_MACHINE", "MEDICAL_CEMENT", "UV_LIGHT", "WATER_SPRAY", "XRAY",
           "KNIFE", "COTTON", "MEDICAL_SPRAY", "TARTAR", "BRACES", "DENTAL_FLOSS", "COTTON_SWAB", "WATER_EXTRACTION");
// Keep this list in step with SOUND_INDEX: a new sound's name goes at the end, after BLINK, just
// as its value does.
ENUM_NAMES(Configs::SOUND_INDEX, "CHOOSING_CHAR", "CHAIR_UP", "MOUTH_OPEN", "HAPPY", "CHAIR_DOWN", "TABLE_SHOW",
           "GEAR_UP", "GEAR_DOWN", "PURPLE_LIGHT", "PLIER", "INJECTION_NEEDLE", "DRILL", "BRUSH", "SCANNER",
           "SCANNER_DETECT", "ANTISEPTIC", "POLISHING", "BRACE", "TOOTHPASTE", "KNIFE", "COMPOSITE_RESIN",
           "APPLY_GEL", "WATER_TOOTHPICK", "REMOVE_TARTAR", "DRAIN_MACHINE", "FINISH_TASK", "WIN", "STAR_EFF",
           "GIFT_BOX", "DENTAL_FLOSS_TAKE_FOOD", "TWEEZERS_TAKE_TRASH", "END_GAME", "SQUISH", "CLICK", "REFUSE",
           "GIGGLE", "BLINK");
ENUM_NAMES(Configs::CHARACTER_NAME, "BLUE", "GREEN", "PINK", "ORANGE", "YELLOW");
ENUM_NAMES(Configs::TOOTH_TYPE, "NORMAL", "SOFT", "HARD", "BROKEN", "BAD", "DECAY", "DIRTY");
ENUM_NAMES(Configs::NEEDLE_ANIM_STATE, "IDLE", "INJECT", "UNINJECT");
ENUM_NAMES(Configs::PLIERS_ANIM_STATE, "IDLE", "EDDY");
ENUM_NAMES(Configs::DECAY_TOOTH_STATE, "YELLOW", "DRILLED", "DECAY");
ENUM_NAMES(Configs::TOOTH_SURGERY_STATE, "NEEDLE", "FIRST_SURGERY", "SECOND_SURGERY");
ENUM_NAMES(Configs::BRACES_TYPE, "STAR", "SQUARE", "HEART");
ENUM_NAMES(Configs::FOOD_TYPE, "LEAF", "MEAT");
