/*
 * Shows a full-screen advert and reports through onClosed whether a video ran to its end; the
 * countdown in Update and Cancel both end in Finish.
 */
#include "platform/adverts/AdvertSheet.h"

#include "engine/Clock.h"
#include "platform/Services.h"

namespace platform {

void AdvertSheet::Open(bool isVideo, OnClosed onClosed) {
    const QVariantMap properties{{"video", isVideo}, {"muted", Services::Current().adverts.isApplicationMuted}};
    ui::Instantiate<AdvertSheet>("AdvertSheetLayout", nullptr, properties)->onClosed = std::move(onClosed);
}

void AdvertSheet::Update() {
    if (!isVideo)
        return;
    elapsed += engine::DeltaTime();
    emit elapsedChanged();
    if (elapsed >= Duration())
        Finish(true);
}

void AdvertSheet::Finish(bool wasWatchedToEnd) {
    // The exchange empties the member, so a second Finish has no callback left to answer.
    AnswerLater(std::exchange(onClosed, {}), wasWatchedToEnd);
    Close();
}

} // namespace platform
