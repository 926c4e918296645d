// One good that the server sells for coins.
#pragma once

#include <QStringList>

struct VirtualGood {
    QString shortCode;
    int priceCoins = 0;
    QString tagsString;
    bool disabled = false;
    int maxQuantity = 0;
    QString type;
    QStringList tags = tagsString.split(',');
};
