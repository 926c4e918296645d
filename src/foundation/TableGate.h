// The one place that decides whether a touch may reach the table and whether the back key is heard. The game's steps
// switch a flag for each; on top of those, whatever covers or uses the table holds it here for as long as it does.
#pragma once

#include "engine/Event.h"

class TableGate {
public:
    enum class Hold { Dialog, Menu, Advert, Deal, Shuffle, Magnet, AutoComplete, FinishedGame };

    /// Taking a hold twice takes it once. It ends with its owner at the latest. Menus and dialogs take their own.
    static void Take(const QObject* owner, Hold hold);
    static void Release(const QObject* owner, Hold hold);

    static bool IsHeld(Hold hold);
    static bool IsTableFree();
    /// Whether something lies over the table, as opposed to the game using it.
    static bool IsCovered() { return IsHeld(Hold::Dialog) || IsHeld(Hold::Menu) || IsHeld(Hold::Advert); }
    /// Not while a dialog or an advert is up, nor during a shuffle.
    static bool IsBackKeyFree() { return !IsHeld(Hold::Dialog) && !IsHeld(Hold::Advert) && !IsHeld(Hold::Shuffle); }

    /// Raised when a free table is taken, so that cards in mid-drag can go home.
    static inline engine::Event<> OnTableTaken;
};
