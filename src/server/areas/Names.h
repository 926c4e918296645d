#pragma once

#include "server/Settings.h"

#include <QString>

/// What a player's name may be, the form in which it is kept, and when two names look alike. ICU knows which
/// characters are confusable with which (Unicode's security mechanisms), so that "Marisol" written with a Cyrillic "о"
/// is the name that it looks like.
namespace server::names {

/// A requested name as it is kept and compared: trimmed, and composed (NFC), so that one way of typing an accent is
/// the same name as another.
QString Normalised(const QString& requested);

/// Whether a normalised name may be taken: long enough in what a reader sees (two syllables will do in Han, Hangul,
/// Kana and Indic scripts), short enough in all that it holds, and free of control, format (zero-width, direction
/// overrides), private-use, unassigned and undisplayable characters. The joiners, which are format characters, are
/// fine where they change how a word is written, and inside emoji that they join.
bool IsAcceptable(const Settings& settings, const QString& name);

/// Two names look alike when either of these is the same for both. The first is Unicode's confusable skeleton of the
/// name as written, which sees a capital "I" in "PIayer"; the second that of its case-folded `key`, which sees "rn"
/// in "marisol" and in "rnarisol". Both are made of the letters that compatibility forms dress up (NFKC), so that
/// fullwidth, circled or superscript letters are the plain ones. Characters that show nothing, and accents, are left
/// out, and a run of spaces is one, so that "Marisól" is "Marisol" as "MARISOL" is.
struct Skeletons {
    QString exact;
    QString folded;
};

Skeletons SkeletonsOf(const QString& name, const QString& key);

/// Names the data and the rules that skeletons come from. Stored skeletons made under another are made again, since
/// a newer ICU may have learnt of more look-alikes.
QString SkeletonVersion();

} // namespace server::names
