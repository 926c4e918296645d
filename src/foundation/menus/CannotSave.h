// The one message that the game cannot save on this computer. Two things raise it: a disk that refuses the
// preferences, and an embedded server that cannot write its database. Of itself it is shown once a spell, however many
// calls and writes fail meanwhile, and again only after a minute in which nothing was refused. A dialog that a failed
// call of the player's own would show is this message instead, each time, as the dialog would have been.
#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"

class CannotSave : public engine::Object {
public:
    static void Create();

    /// Shows the message, unless it was shown in this spell.
    static void Tell();
    /// Shows it in any case: for a player who asked to save, and would otherwise hear nothing.
    static void TellAgain();
    /// For the error dialog of a call that failed: when the embedded server cannot save, shows the message in its
    /// place, even within a spell that was told already, since a press would otherwise seem to do nothing; and says
    /// whether it did, so that the caller shows nothing more.
    [[nodiscard]] static bool TakesTheErrorOfACall();
    /// Whether the disk or the embedded server refuses to save now.
    [[nodiscard]] static bool IsRefused();

    static constexpr char kDialogId[] = "PopUpCannotSave";

private:
    void Awake() override;
    void Update() override;

    [[nodiscard]] bool IsRefusing() const;
    void OnPreferencesRefused();
    void OnPreferencesWritten();
    void OnServerCannotSave(bool cannotSave);
    void OnSaved();
    /// `wasRefused`: whether saving was refused already just before.
    void OnRefusal(bool wasRefused);
    void Show();

    static inline engine::Ref<CannotSave> instance;
    bool preferencesRefused = false;
    bool serverRefuses = false;
    bool told = false;
    /// The clock time since which nothing has been refused.
    double quietSince = 0;
    /// Shown, or to be shown, and not yet closed by the player.
    bool awaitsOk = false;
};
