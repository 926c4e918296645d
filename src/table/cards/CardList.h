#pragma once

#include <QList>

class CCard;

/// Cards of the running game, bottom first. The table owns the cards, and every list is emptied before it removes them.
using CardList = QList<CCard*>;
