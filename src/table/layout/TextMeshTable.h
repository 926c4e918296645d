#pragma once

#include "engine/world/Text.h"

/// One of the table's counters (time, points, moves), whose size follows the orientation.
class TextMeshTable : public world::Text {
    Q_OBJECT

public:
    /// Only the first call sets the text, so that laying the table out again keeps what play has written.
    /// A line is aligned by its pivot.
    void Initialize(const QString& firstText, QPointF pivotPoint, bool isPortrait, float correctionFontSize);
    void UpdateFontSize(bool isPortrait, float correction);
    void UpdateText(const QString& newText) { SetText(newText); }

    /// The localised name of a counter and its value: "Points: 120".
    static QString Caption(const QString& key, const QString& value);

protected:
    void Awake() override;

private:
    float fontSizePortrait = 0;
    bool isInitialized = false;
};
