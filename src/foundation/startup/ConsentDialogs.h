// The dialogs that ask for consent to the terms and the privacy policy. They come before anything may be stored, so
// they speak the system's language and load their own texts.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Handles.h"
#include "foundation/Lang.h"

class ConsentDialog : public ui::Canvas {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the three kinds of consent dialog")
public:
    Q_INVOKABLE void PressBtTerms() const;
    Q_INVOKABLE void PressBtPrivacy() const;
    Q_INVOKABLE virtual void PressBtAccept() = 0;

protected:
    /// Without a `denyKey` there is no deny button.
    void ShowTexts(const QString& messageKey, const QString& acceptKey, const QString& denyKey = {});

private:
    ui::Widget frame{this, "frame"};
    const QString lng = Lang::SystemLanguage();
};

/// For a new player.
class PopUpDisclaimer : public ConsentDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    void PressBtAccept() override;

protected:
    void Awake() override { ShowTexts("TEXT_GDPR", "ACCEPT"); }
};

/// For a player who accepted only an earlier version of the terms.
class PopUpMigration : public ConsentDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    void PressBtAccept() override;
    Q_INVOKABLE void PressBtDeny();

protected:
    void Awake() override { ShowTexts("TEXT_MIGRATION", "ACCEPT", "DENY"); }
};

/// Explains that there is no way on without consent. Its button leads back to the question.
class PopUpMigrationDenied : public ConsentDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    void PressBtAccept() override;

protected:
    void Awake() override { ShowTexts("TEXT_MIGRATION_DENIED", "CLOSE"); }
};
