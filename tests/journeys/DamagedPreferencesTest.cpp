/*
 * Plays a short session so that the game writes its preferences, then puts one damaged value under
 * every key it wrote and plays the same session again, once for each kind of damage.
 */
#include "engine/Files.h"
#include "support/Installation.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

void PlayAWhile(test::Game& game) {
    test::ReachStartMenu(game);
    game.Click("btOptions");
    game.Back();
    test::TablePlayer player(game);
    player.Open();
    player.PlayAtRandom(40, 1);
}

TEST(DamagedPreferences, AValueOfTheWrongKindOrSizeUnderAnyKeyFallsBackOnItsDefault) {
    test::Installation phone;
    const QString file = phone.setup.dataDir + "/preferences.json";
    phone.Run(PlayAWhile);
    // A missing file reads as empty text and gives no keys, which the assertion below turns into a
    // clear failure.
    const QStringList keys = QJsonDocument::fromJson(engine::ReadFile(file).value_or("")).object().keys();
    ASSERT_GT(keys.size(), 20) << "the first start wrote too few preferences to damage";

    const QJsonValue damages[] = {-1,
                                  std::numeric_limits<int>::max(),
                                  std::numeric_limits<int>::min(),
                                  1e300,
                                  2.5,
                                  "x",
                                  true,
                                  QJsonObject{{"a", 1}},
                                  QJsonArray{}};
    for (const QJsonValue& damage : damages) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{damage}).toJson(QJsonDocument::Compact).toStdString());
        // Built from the keys of the first run, so each round damages the same set whatever the
        // round before left in the file.
        QJsonObject damaged;
        for (const QString& key : keys)
            damaged.insert(key, damage);
        engine::WriteFile(file, QJsonDocument(damaged).toJson());
        phone.Run(PlayAWhile);
    }
}

} // namespace
