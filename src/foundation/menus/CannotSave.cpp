#include "foundation/menus/CannotSave.h"

#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/UI_Root.h"
#include "platform/Services.h"

#include <limits>

namespace {

/// How long saving must have worked, or at least not been refused, before a refusal is news again. A call that only
/// reads succeeds on a server that cannot write, so one answer without a refusal proves little.
constexpr double kQuietSeconds = 60;

} // namespace

void CannotSave::Create() {
    if (!instance)
        engine::Create<CannotSave>("CannotSave");
}

void CannotSave::Awake() {
    if (!engine::BecomeInstance(instance, this))
        return;
    quietSince = -std::numeric_limits<double>::infinity();
    engine::Prefs().WriteRefused.Add(this, &CannotSave::OnPreferencesRefused);
    engine::Prefs().WrittenAgain.Add(this, &CannotSave::OnPreferencesWritten);
    platform::Services::Current().backend.CannotSaveChanged.Add(this, &CannotSave::OnServerCannotSave);
}

void CannotSave::Tell() {
    if (instance)
        instance->OnRefusal(instance->IsRefusing());
}

void CannotSave::TellAgain() {
    if (!instance)
        return;
    instance->told = true;
    instance->Show();
}

bool CannotSave::TakesTheErrorOfACall() {
    if (!platform::Services::Current().CannotSaveHere())
        return false;
    TellAgain();
    return true;
}

bool CannotSave::IsRefused() {
    return instance && instance->IsRefusing();
}

bool CannotSave::IsRefusing() const {
    return preferencesRefused || serverRefuses;
}

void CannotSave::OnPreferencesRefused() {
    const bool wasRefused = IsRefusing();
    preferencesRefused = true;
    OnRefusal(wasRefused);
}

void CannotSave::OnPreferencesWritten() {
    preferencesRefused = false;
    OnSaved();
}

void CannotSave::OnServerCannotSave(bool cannotSave) {
    const bool wasRefused = IsRefusing();
    // A server elsewhere keeps its own disk, which the player cannot free.
    serverRefuses = cannotSave && platform::Services::Current().CannotSaveHere();
    if (serverRefuses)
        OnRefusal(wasRefused);
    else
        OnSaved();
}

void CannotSave::OnSaved() {
    if (!IsRefusing())
        quietSince = engine::Time();
}

void CannotSave::OnRefusal(bool wasRefused) {
    const bool isNewSpell = !wasRefused && engine::Time() - quietSince >= kQuietSeconds;
    if (told && !isNewSpell)
        return;
    told = true;
    Show();
}

void CannotSave::Show() {
    awaitsOk = true;
    Update();
}

// Until the player has read it: a scene that loads takes its dialogs along, and the first start may have none to
// show it on yet.
void CannotSave::Update() {
    if (!awaitsOk || !UI_Root::Current() || Dialogs::IsShown(kDialogId))
        return;
    Dialogs::ShowNotice(kDialogId, Lang::_L("ATTENTION"), Lang::_L("ERROR_CANNOT_SAVE"),
                        {this, [this] { awaitsOk = false; }});
}
