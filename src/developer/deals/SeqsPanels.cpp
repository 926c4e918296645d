/*
 * Lets a developer move between a start panel and the panels behind it, load one level's
 * statistics and check typed-in forms. Panels hand over by activating the other and hiding
 * themselves. Loaded text is cut into lines and fields that become rows of the list, while the
 * form checks end in the log.
 */
#include "developer/deals/SeqsPanels.h"

#include "deals/Deal.h"
#include "deals/DealPool.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Window.h"

namespace {

constexpr auto kFieldMissing = "********** DEVI RIEMPIRE TUTTI I CAMPI **********";
constexpr auto kWrongLevels = "********** VALORI DEI LEVEL ERRATI ********";
constexpr auto kWrongLevel = "********** VALORR DEL LEVEL ERRATO ********";
constexpr auto kWrongCards = "********** STRINGA CARDS NON VALIDA ********";

/// The fields of a line of statistics.
enum Field { kId = 0, kWonDrawThree = 2, kWonDrawOne = 4, kPlayedDrawThree = 6, kPlayedDrawOne = 8 };
constexpr int kIdPrefixLength = 3;

bool IsLevel(int level) {
    return level >= 1 && level <= deals::kLevelCount;
}

/// What is not a whole number reads as 0, which is no level.
bool HoldsLevel(const ui::InputField& field) {
    return IsLevel(field.GetText().toInt());
}

bool IsAnyEmpty(std::initializer_list<const ui::InputField*> fields) {
    return std::ranges::any_of(fields, [](const ui::InputField* field) { return field->GetText().isEmpty(); });
}

} // namespace

void StartSeqsMenu::GiveWayTo(const ui::Widget& panel) {
    panel.SetActive(true);
    SetActive(false);
}

void SeqsPanel::GoBack() {
    GO_PrecMenu.SetActive(true);
    SetActive(false);
}

// The panel listens only while enabled, so B does nothing on a hidden one.
void SeqsPanel::OnEnable() {
    engine::Runtime::Current().MainWindow().OnKey.Add(this, [this](Qt::Key key) {
        if (key == Qt::Key_B)
            GoBack();
    });
}

void SeqsPanel::OnDisable() {
    engine::Runtime::Current().MainWindow().OnKey.Remove(this);
}

void UpdateSeqs::LoadStats(int level) {
    if (!IsLevel(level))
        return engine::LogWarning(kWrongLevel);
    // Cleared only after the level check, so a wrong level leaves the earlier list standing. A
    // text that cannot be loaded reads as empty and leaves no rows.
    fillList.DestroyAllContentList();
    const QString text = engine::LoadText("Sequences/stats/statsSeqs" + QString::number(level)).value_or(QString());
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('#');
        // The line abc17#x#40#x#25#x#90#x#80 gives id 17, with 90 games and 40% in draw three, 80
        // games and 25% in draw one. A short line gives empty texts, since value() tolerates an
        // index past the end.
        fillList.AddElement({.id = fields.value(kId).mid(kIdPrefixLength),
                             .tot3 = fields.value(kPlayedDrawThree),
                             .percWon3 = fields.value(kWonDrawThree),
                             .tot1 = fields.value(kPlayedDrawOne),
                             .percWon1 = fields.value(kWonDrawOne)});
    }
}

// The checks go from general to specific and stop at the first that fails, so one press logs one
// message at most.
void UpdateSeqs::PressBtSwap() {
    if (IsAnyEmpty({&inputSwapID_1, &inputSwapID_2, &inputSwapLEV_1, &inputSwapLEV_2}))
        engine::LogWarning(kFieldMissing);
    else if (!HoldsLevel(inputSwapLEV_1) || !HoldsLevel(inputSwapLEV_2))
        engine::LogWarning(kWrongLevels);
}

void UpdateSeqs::PressBtInsertChange() {
    if (IsAnyEmpty({&inputChangeID, &inputChangeLEV, &inputChangeCards}))
        engine::LogWarning(kFieldMissing);
    else if (!HoldsLevel(inputChangeLEV))
        engine::LogWarning(kWrongLevel);
    else if (deals::SplitDeal(inputChangeCards.GetText()).size() != deals::kDeckSize)
        engine::LogWarning(kWrongCards);
    else
        engine::LogInfo("STRINGA CARDS VALIDA");
}
