// Describes a generic dialog. A button without an action closes the dialog; a button with one only runs it, and the
// action closes the dialog by its id if it wants to.
#pragma once

#include <QString>

#include <functional>

struct DataPopUpGeneric {
    using Action = std::function<void()>;

    /// One button and no title.
    DataPopUpGeneric(QString message, QString textBtOk, Action action)
        : actionBtOk(std::move(action)), message(std::move(message)), textBtOk(std::move(textBtOk)) {}

    /// One button under a title.
    DataPopUpGeneric(QString message, QString title, QString textBtOk, Action action)
        : actionBtOk(std::move(action)), message(std::move(message)), textBtOk(std::move(textBtOk)),
          title(std::move(title)), hasTitle(true) {}

    /// Two buttons under a title.
    DataPopUpGeneric(QString message, QString title, QString textBtYes, QString textBtNo, Action actionYes,
                     Action actionNo)
        : actionBtYes(std::move(actionYes)), actionBtNo(std::move(actionNo)), message(std::move(message)),
          textBtYes(std::move(textBtYes)), textBtNo(std::move(textBtNo)), title(std::move(title)), hasOneButton(false),
          hasTitle(true) {}

    Action actionBtOk;
    Action actionBtYes;
    Action actionBtNo;
    QString urlImage;
    bool isImageFromResources = false;
    QString message;
    QString textBtOk;
    QString textBtYes;
    QString textBtNo;
    QString title;
    bool hasOneButton = true;
    bool hasImage = false;
    bool hasTitle = false;
};
