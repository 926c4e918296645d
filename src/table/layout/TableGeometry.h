#pragma once

#include <QSizeF>

/// The shape of the screen as the table sees it. A square screen is landscape.
struct ScreenShape {
    bool isPortrait = true;
    /// The long side over the short one.
    float longRatio = 2;
    /// The short side over the long one.
    float shortRatio = 0.5f;

    static ScreenShape Current();

    /// 1 when the screen has the shape of the reference screen, less when it is taller, more when it is wider.
    float DeviationFrom(QSizeF reference) const;
    /// The factor on card sizes and distances for that deviation.
    float CorrectionRatio(float deviation) const;
    /// The camera's vertical angle on this screen, in degrees.
    float FieldOfView() const;
};

/// Where the stock, the waste and the foundations lie, measured from the columns of the tableau. In portrait they form
/// a row above it; in landscape they flank it in two rows.
struct TableGeometry {
    ScreenShape shape;
    /// The x of the first and of the last tableau pile.
    float left = 0;
    float right = 0;
    bool rightHand = true;
    bool drawOne = true;

    /// The x of a tableau pile; fractions, and numbers outside 0 to 6, lie between and beside them.
    float Column(float index) const;

    /// `order` is the foundation's place in Navigation::kSeeds.
    float FoundationX(int order) const;
    float StockX() const;
    float WasteX() const;
    /// A change of hand in the middle of a game places these two a little differently.
    float StockXAfterHandChange() const;
    float WasteXAfterHandChange() const;

    /// How far the upper of the two landscape rows moves up, and the lower one down: they part on long screens and
    /// close up on squat ones.
    float RowSpread() const;
    /// How far the texts move up.
    float TextLift() const;
};
