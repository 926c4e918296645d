// What every scene reads: the player's options, the flags of the running process and the game being played. It also
// reports the results of games to the server.
#pragma once

#include "engine/Sprite.h"
#include "foundation/ZR.h"
#include "foundation/records/PlayerOpponent.h"

#include <optional>

struct CGlobals {
    // Sign-in.
    static inline bool LOGGEDFB = false;
    static inline bool LOGGEDAPL = false;
    static inline QString FB_OBJ; ///< The social profile, as JSON.

    // The running process.
    static inline bool ASPECT_RATIO_CALCULATED = false;
    static inline bool IS_START_LOADING_COMPLETE = false;
    static inline bool FIRST_TIME = true; ///< No login has ever succeeded on this device.
    static inline bool FIRST_RUN = true;  ///< The first login phase of this process has not ended yet.
    static inline bool FOCUS = true;
    static inline bool SHOW_POP_MESSAGE = false; ///< The server's popup messages may be shown now.
    static inline bool TABLE_PREMIUM_IS_VALIDATE = false;
    static inline engine::Sprite SPR_MY_FLAG;
    // The days of the month on which the card maker's promotion shows.
    static inline int START_DAY_AUTOPROMO_VARENZO = 15;
    static inline int END_DAY_AUTOPROMO_VARENZO = 21;

    // The game being launched or played.
    static inline ZR::TypeGame TYPE_GAME = ZR::TypeGame::SINGLE;
    static inline bool IS_KLONDIKE_1 = true; ///< Draw one, as opposed to draw three.
    static inline int OPTION_VEGAS = 1;
    static inline int REWARD_DAY_CHALLENGE = 0;
    static inline bool IS_SEQUENCE_FROM_SERVER = false;
    static inline bool IS_BOT = false;
    static inline std::optional<PlayerOpponent> dataOpponent;

    // Options.
    static inline bool RIGHT_HAND = true;
    static inline bool SOUNDS_ON = true;
    static inline bool LOCK_ROTATION = false;
    static inline QString ORIENTATION_LOCK; ///< "", "Portrait", "LandscapeRight" or "LandscapeLeft".
    static inline int ANIMATION_SPEED_INDEX = 1;
    static inline bool SHOW_TIME = true;
    static inline bool SHOW_SCORE = true;
    static inline bool SHOW_MOSSA = true; ///< Show the move counter.
    static inline QString NAME_STYLE_UI = "classic";

    static bool IsVegas() { return TYPE_GAME == ZR::TypeGame::VEGAS; }

    /// Reads the options and the badges from the preferences.
    static void LoadGlobalPreferences();
    /// Applies the rotation lock, if it is on.
    static void CheckRotation();
    /// Takes the promotion's days from {"startDay": n, "endDay": n}. A day that is absent or no number is left alone.
    static void UpdateDatePromoVarenzo(const QString& jsonString);

    /// Reports a single, Vegas or daily game. `complete` is "true", or "false" for an abandoned game.
    static void SaveGame(ZR::TypeGame typeGame, int level, const QString& idSeq, const QString& idDay, int score,
                         int timeMatch, const QString& complete);
    /// Reports the player's side of a match.
    static void SaveGameChallenge(const QString& idChallenge, int points, int timeMatch, const QString& complete);
};
