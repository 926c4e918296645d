// The colours, measures and type scale that every screen is made from. QML reaches it as the singleton `Theme`;
// the game feeds it the player's interface style, and everything bound to it follows at once.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Declarations are enough here, as `create` only takes pointers to the engines.
class QJSEngine;
class QQmlEngine;

namespace widgets {

// One interface style. The defaults stand until a style is loaded.
struct Palette {
    // A six-digit literal gives an opaque colour, because QColor ignores the top byte of a QRgb.
    // Ground mixes this one into light grounds to colour plain buttons.
    QColor tab{0x8CE8BE};
    // Ground uses it unchanged for plain buttons on a dark ground, provided the panel itself is
    // light.
    QColor panel{0xFFFAEE};
    // Also the colour that Ground assumes behind an item with no parent, and the starting point of
    // the accent on light grounds.
    QColor backdropTop{0x0C7D56};
    QColor backdropBottom{0x07503F};
    QColor topBar{0x06392E};
    QColor button{0xFFC23C};
    // The starting point of the accent on dark grounds, adjusted by ReadableOn if it lacks
    // contrast.
    QColor icon{0xFFD978};
    QColor graph1{0x17A673};
    QColor graph2{0xF29A1F};
    // The fourth number is the alpha: 18 of 255, about 7%.
    QColor patternTint{255, 255, 255, 18};
    QString pattern; // a resource path; empty for none
};

// Inheriting from Palette lets the properties below name its fields as their members. The
// inheritance is private, so other C++ code cannot assign a field without `changed` being emitted;
// it reads through Colors and writes through SetColors.
class Theme : public QObject, private Palette {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor tab MEMBER tab NOTIFY changed)
    Q_PROPERTY(QColor panel MEMBER panel NOTIFY changed)
    Q_PROPERTY(QColor backdropTop MEMBER backdropTop NOTIFY changed)
    Q_PROPERTY(QColor backdropBottom MEMBER backdropBottom NOTIFY changed)
    Q_PROPERTY(QColor topBar MEMBER topBar NOTIFY changed)
    Q_PROPERTY(QColor button MEMBER button NOTIFY changed)
    Q_PROPERTY(QColor icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QColor graph1 MEMBER graph1 NOTIFY changed)
    Q_PROPERTY(QColor graph2 MEMBER graph2 NOTIFY changed)
    Q_PROPERTY(QColor patternTint MEMBER patternTint NOTIFY changed)
    Q_PROPERTY(QString pattern MEMBER pattern NOTIFY changed)

    // Colours that mean the same in every style.
    Q_PROPERTY(QColor positive MEMBER kPositive CONSTANT)
    Q_PROPERTY(QColor danger MEMBER kDanger CONSTANT)
    Q_PROPERTY(QColor info MEMBER kInfo CONSTANT)
    Q_PROPERTY(QColor gold MEMBER kGold CONSTANT)
    Q_PROPERTY(QColor light MEMBER kLight CONSTANT)
    Q_PROPERTY(QColor shade MEMBER kShade CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER kScrim CONSTANT)
    Q_PROPERTY(QColor vegasPanel MEMBER kVegasPanel CONSTANT)
    Q_PROPERTY(QColor vegasRed MEMBER kVegasRed CONSTANT)

    Q_PROPERTY(int gap MEMBER kGap CONSTANT)
    Q_PROPERTY(int margin MEMBER kMargin CONSTANT)
    Q_PROPERTY(int radius MEMBER kRadius CONSTANT)
    Q_PROPERTY(int touch MEMBER kTouch CONSTANT)
    Q_PROPERTY(int barHeight MEMBER kBarHeight CONSTANT)
    Q_PROPERTY(int motion MEMBER kMotionMs CONSTANT)

    Q_PROPERTY(int caption MEMBER kCaption CONSTANT)
    Q_PROPERTY(int body MEMBER kBody CONSTANT)
    Q_PROPERTY(int title MEMBER kTitle CONSTANT)
    Q_PROPERTY(int display MEMBER kDisplay CONSTANT)

public:
    // Created on first use and shared: QML gets this same object from `create`, so a style set
    // from C++ reaches the bindings.
    static Theme& Instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    // A reference to the live palette, not a snapshot: after SetColors it shows the new colours.
    const Palette& Colors() const { return *this; }
    void SetColors(const Palette& palette);

    // `color` is a copy, so the caller's colour keeps its alpha. The old alpha is replaced, not
    // multiplied.
    Q_INVOKABLE QColor alpha(QColor color, double opacity) const;
    Q_INVOKABLE QColor mix(const QColor& from, const QColor& to, double share) const;
    Q_INVOKABLE QColor readable(const QColor& wanted, const QColor& ground) const;

signals:
    // One signal serves all the palette properties, so each emission re-evaluates every binding to
    // any of them.
    void changed();

private:
    // Private, so that QML has to go through `create`; with a public default constructor it would
    // build a second Theme of its own, which SetColors on the shared one would not reach.
    Theme() = default;

    // These back CONSTANT properties, which have no change signal, so their values must stay fixed
    // while the program runs.
    static constexpr QColor kPositive{0x14, 0x80, 0x3C};
    static constexpr QColor kDanger{0xD1, 0x2F, 0x3F};
    static constexpr QColor kInfo{0x1F, 0x68, 0xD0};
    static constexpr QColor kGold{0xFF, 0xCB, 0x45};
    static constexpr QColor kLight{0xFF, 0xFF, 0xFF};
    // The last number is the alpha: 0x40 is 64 of 255, about 25%.
    static constexpr QColor kShade{0x00, 0x00, 0x00, 0x40};
    // Denser than the shade: 0xB0 is 176 of 255, about 69%.
    static constexpr QColor kScrim{0x06, 0x08, 0x10, 0xB0};
    static constexpr QColor kVegasPanel{0x35, 0x12, 0x4F};
    static constexpr QColor kVegasRed{0xB5, 0x17, 0x3A};

    static constexpr int kGap = 8;
    static constexpr int kMargin = 16;
    static constexpr int kRadius = 16;
    static constexpr int kTouch = 44;
    static constexpr int kBarHeight = 52;
    static constexpr int kMotionMs = 250;

    static constexpr int kCaption = 13;
    static constexpr int kBody = 16;
    static constexpr int kTitle = 20;
    static constexpr int kDisplay = 30;
};

} // namespace widgets
