// The choice of one of the six languages. It only chooses; the options menu makes the change.
#pragma once

#include "foundation/menus/PopUp.h"

namespace languages {
struct Language;
}

class ButtonLang : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lang MEMBER lang NOTIFY langChanged)
    Q_PROPERTY(QString name READ Name NOTIFY langChanged)
    Q_PROPERTY(QString flag READ Flag NOTIFY langChanged)
    Q_PROPERTY(bool chosen MEMBER chosen NOTIFY chosenChanged)

public:
    static inline engine::Event<const QString&> OnPressButtonLang;

    /// A language by its code; English for an unknown one.
    static const languages::Language& LanguageOf(const QString& lang);
    static QString NameOf(const QString& lang);

    QString Name() const { return NameOf(lang); }
    QString Flag() const;
    Q_INVOKABLE void PressBtLang() { OnPressButtonLang(lang); }

signals:
    void langChanged();
    void chosenChanged();

private:
    void Awake() override;
    void Mark(const QString& chosenLang);

    QString lang;
    bool chosen = false;
};

class PopUpLangMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    /// The codes, in the order in which the buttons list them.
    Q_PROPERTY(QStringList languages READ Languages CONSTANT)

public:
    /// Raised only for a language other than the current one.
    static inline engine::Event<const QString&> OnPressSaveLang;

    static QStringList Languages();

    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtSave();
    Q_INVOKABLE void PressBtClose() { ClosePopUp(); }

protected:
    void Initialize() override;
    void OnOpenStart() override;

private:
    QString langSelected;

    ui::Text title{this, "labelTitle"};
    ui::Button btSave{this, "btSave"};
    ui::Widget blackBackground{this, "blackBackground"};
};
