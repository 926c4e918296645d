// How both kinds of cloud spawner keep two clouds in a row from flying at the same height.
#pragma once

/// Draws rows until one differs from `lastRow`. A sky too low to have a second row gets the same one again.
template <class Draw>
int DrawOtherRow(int lastRow, Draw draw) {
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (const int row = draw(); row != lastRow)
            return row;
    return lastRow;
}
