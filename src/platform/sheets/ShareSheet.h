// The share sheet. This stand-in knows one target, the clipboard.
#pragma once

#include "engine/Callback.h"
#include "platform/sheets/Sheet.h"

namespace platform {

enum class ShareResult { Unknown, Shared, NotShared };

QString ToString(ShareResult result);

class ShareSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    /// Gets the result and the target that the player chose, which is empty after a cancel.
    using OnResult = engine::Callback<ShareResult, const QString&>;

    static void Open(const QString& text, OnResult onResult);

    Q_INVOKABLE void Copy();
    void Cancel() override { Finish(ShareResult::NotShared, {}); }

signals:
    void textChanged();

private:
    void Finish(ShareResult result, const QString& target);

    QString text;
    OnResult onResult;
};

} // namespace platform
