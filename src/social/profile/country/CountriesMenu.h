// The countries of one continent. Leaving with another one selected offers to save it, which an account can do once.
#pragma once

#include "foundation/menus/Menu.h"
#include "social/lists/RowList.h"

class CountriesMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    void OpenPopUpSave();
    void InitLabelsLangauge() override;

    /// In lower case.
    QString idCountrySelected;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Buttons made at each tick.
    static constexpr int STEP = 6;

    void InitializeList();
    void CreateCountryies();
    void StopCreating();
    void DestroyButtonObject() const { ContentList.DestroyAllContentList(); }
    void OnSelect(const QString& id);

    void CallbackActionYes();
    void CallbackActionNo();
    void OnCountrySaved(const QString& country);
    void ShowSaveError();
    void ActionErrorOk();
    void LeaveUnchanged(const QString& idPopUp);
    void DeferredOpenProfileMenu() const;

    ui::Text title{this, "title"};
    RowList ContentList{this, "contentList"};
    QStringList records;
    int index = 0;
    bool running = false;
};
