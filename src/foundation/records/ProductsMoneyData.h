// One product of the platform store's catalogue.
#pragma once

#include <QString>

struct ProductsMoneyData {
    QString id;
    QString title;
    QString description;
    QString price; ///< As the store shows it, with its currency.
    double priceDecimal = 0;
};
