// How a grid of theme options adapts to the shape of the screen.
#pragma once

#include <optional>

struct GridMetrics {
    int tabletColumnsPortrait;
    int tabletColumnsLandscape;
    double tailLandscape;
    double tailPortrait;
    /// How much the portrait tail grows as the screen gets wider, on a phone and on a tablet.
    double growthPhone;
    double growthTablet;

    /// `ratio` is the screen's long side over its short one. On a phone the layout decides.
    std::optional<int> Columns(double ratio, bool landscape) const;

    /// The room between two columns; on a phone the layout decides.
    static std::optional<double> ColumnSpacing(double ratio, bool landscape);

    /// The room after the last row, so that it scrolls well clear of the screen's edge.
    double Tail(double ratio, bool landscape) const;
};

inline constexpr double kTabletRatio = 1.5;

inline constexpr GridMetrics kColorsGrid{7, 5, 105, 60, 600, 270};
inline constexpr GridMetrics kTablePatternsGrid{5, 4, 110, 95, 600, 270};
inline constexpr GridMetrics kPicturesGrid{4, 3, 125, 110, 600, 270};
inline constexpr GridMetrics kMusicGrid{6, 4, 110, 95, 600, 270};
inline constexpr GridMetrics kBacksGrid{6, 5, 105, 85, 690, 350};
inline constexpr GridMetrics kInterfacePatternsGrid{5, 4, 105, 85, 690, 350};
