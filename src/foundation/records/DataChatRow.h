// One line of a chat.
#pragma once

#include <QString>

struct DataChatRow {
    enum class OWNER { USER = 1, FOE = 2 };

    QString nickname;
    QString msg;
    QString orario; ///< The time of day, as shown.
    OWNER owner = OWNER::USER;
};
