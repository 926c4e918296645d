// Questions whose answers unfold under them, one at a time.
#pragma once

#include "themes/navigation/SideScreen.h"

#include <QJsonObject>

class FaqRow : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// The name of its entry in the FAQ files.
    Q_PROPERTY(QString faqId MEMBER id NOTIFY idChanged)

public:
    static inline engine::Event<FaqRow*> OnPressButtonFaq;

    Q_INVOKABLE void PressBtFaq() { OnPressButtonFaq(this); }

    QString id;
    ui::Text question{this, "question"};
    /// Empty while the row is folded.
    ui::Text answer{this, "answer"};

signals:
    void idChanged();
};

class FaqMenu : public SideScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitLabelsLangauge() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout(ORIENTATION) override { CloseFaq(); }

private:
    void OnPressFaq(FaqRow* row);
    void CloseFaq();
    QString Entry(const FaqRow& row, const char* part) const;

    QJsonObject entries;
    /// The row that is unfolded, or about to be.
    engine::Ref<FaqRow> openRow;

    ui::Widget Content{this, "content"};
    ui::ScrollArea scroller{this, "scroller"};
    ui::Text headingPlaying{this, "headingPlaying"};
    ui::Text headingModes{this, "headingModes"};
    ui::Text headingCoins{this, "headingCoins"};
    ui::Text headingAccount{this, "headingAccount"};
};
