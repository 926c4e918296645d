/*
 * Looks only at whether the two consent keys exist, not at their values.
 */
#include "foundation/startup/HandleDisclaimerScene.h"

#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/ui/Element.h"
#include "foundation/Constants.h"
#include "foundation/UserLocalData.h"

void HandleDisclaimerScene::Awake() {
    const bool hasTerms = engine::Prefs().HasKey(UserLocalData::KEY_DISCLAIMER_SHOWED);
    const bool hasMigration = engine::Prefs().HasKey(UserLocalData::KEY_MIGRATION_SHOWED);
    // One key without the other marks a player who has accepted before and gets the migration
    // dialog; with neither, the disclaimer opens.
    if (hasTerms && hasMigration)
        engine::LoadScene(Constants::INTRO_SCENE);
    else
        ui::Instantiate(hasTerms || hasMigration ? "PopUpMigrationLayout" : "PopUpDisclaimerLayout");
}
