// Describes the dialog of a locked or newly unlocked challenge day.
#pragma once

#include <functional>

struct DataPopUpLockDay {
    enum class TYPE { LOCK, UNLOCK };
    using Action = std::function<void()>;

    DataPopUpLockDay(TYPE typePopUP, Action actionYes, Action actionNo)
        : actionBtYes(std::move(actionYes)), actionBtNo(std::move(actionNo)), typePopUP(typePopUP) {}
    DataPopUpLockDay(TYPE typePopUP, Action actionOk) : actionBtOk(std::move(actionOk)), typePopUP(typePopUP) {}

    Action actionBtOk;
    Action actionBtYes;
    Action actionBtNo;
    TYPE typePopUP;
};
