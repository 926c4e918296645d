#pragma once

/// The power-up offer that sent the player to buy coins, and to which the coins dialog returns when it closes.
enum class PrecState { PREC_STATE_NULL, MAGNET, SHUFFLE };
