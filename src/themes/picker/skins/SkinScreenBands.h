// How the first-run screen shares its height between the title, the three skins and the hint, in canvas units.
#pragma once

struct SkinScreenBands {
    /// `ratio` is the screen's long side over its short one.
    static SkinScreenBands For(double ratio, bool landscape);

    double top;
    double bottom;
    double container;
    /// The side of a skin's picture, in portrait. On the tallest screens the first one is smaller than the others.
    double picture = 0;
    double firstPicture = picture;
};
