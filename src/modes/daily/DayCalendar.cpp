/*
 * Keeps one day's values and its button in step; UpdateValue comes before Show, which reads the
 * stored result for the won mark.
 */
#include "modes/daily/DayCalendar.h"

#include "modes/daily/ChallengeCalendar.h"

void DayCalendar::UpdateValue(int result, int dayLevel, int drawMode, int percentage) {
    completed = result;
    level = dayLevel;
    typeCard = drawMode;
    stats = percentage;
    starLevel = ChallengeCalendar::StarsOfDay(level, typeCard);
    reward = ChallengeCalendar::RewardOfDay(starLevel);
}

void DayCalendar::Show(const QString& text) {
    button.SetText(text);
    button.Set("won", completed == DataMonthResult::kDayWon);
    button.SetInteractable(true);
}

void DayCalendar::Hide() {
    // An empty text also keeps IsThisDay from matching a blank slot.
    button.SetText({});
    Deselected();
    DisableButton();
}
