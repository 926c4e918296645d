#pragma once

#include "foundation/records/VirtualGood.h"

#include <QHash>

/// What the server sells for coins, by short code.
using GoodsList = QHash<QString, VirtualGood>;
