#pragma once

#include <QString>

#include <array>
#include <optional>

/// The identifiers of the thirteen places where cards lie. Each is also the name of the place's scene object.
namespace Navigation {

inline const QString DECK = "deck";
inline const QString OPENCARD = "openCard";
inline const QString STACK_0 = "stack0";
inline const QString STACK_1 = "stack1";
inline const QString STACK_2 = "stack2";
inline const QString STACK_3 = "stack3";
inline const QString STACK_4 = "stack4";
inline const QString STACK_5 = "stack5";
inline const QString STACK_6 = "stack6";
inline const QString CUORI = "cuori";
inline const QString FIORI = "fiori";
inline const QString QUADRI = "quadri";
inline const QString PICCHE = "picche";
inline const QString EMPTY = "empty";

/// The tableau piles, from left to right.
inline const std::array kStacks{STACK_0, STACK_1, STACK_2, STACK_3, STACK_4, STACK_5, STACK_6};
/// The foundations, in the order in which they are laid out.
inline const std::array kSeeds{CUORI, FIORI, QUADRI, PICCHE};

/// The number of the tableau pile that the identifier names, if it names one.
std::optional<int> StackIndex(const QString& place);
/// The place in kSeeds of the foundation that the identifier names, if it names one.
std::optional<int> SeedIndex(const QString& place);
/// "cuori" gives "Cuori", as it is written inside the names of resources and objects.
QString Capitalised(const QString& place);

} // namespace Navigation
