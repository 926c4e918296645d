// A ready-made theme for the interface and the table, as read from its file.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

struct Skin {
    /// None when the file is missing or incomplete.
    static std::optional<Skin> Load(const QString& id);
    static std::optional<Skin> Parse(const QString& id, const QString& fileContent);

    QString id;
    QString name;
    bool isColorTable = true;
    QColor colorTable;

    // Values of the theme enumerations in ZR.
    int uiStyle = 0;
    int uiPattern = 0;
    int cardRear = 0;
    int cardFront = 0;
    int indexColorTable = 0;
    int styleSeedTable = 0;
    int stylePatternTableColor = 0;
    int patternTable = 0;
    int animTable = 0;
};
