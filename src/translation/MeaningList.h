#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The numbered English meanings of a reverse row ("#1# house #2# home") as
// the translations into English cut and mark them. Positions count UTF-16
// units; the texts are never trimmed unless a caller says so.
namespace orv::translation {

// The part of `text` from the blank after its first "# " up to the blank
// before the next " #" (both blanks kept), or to the end when none follows;
// a text without "# " comes back whole. " #1# house #2# home " gives " house ".
QString firstEnglishChoice(QStringView text);
// The same by reference: the result is returned and left in the argument.
QString First_English_Choice(QString& text);

// What replaces a phrase whose English is missing or empty: " ( " + E + " )* ".
QString noTranslationMark(QStringView e);

// Number of "#" characters: above 2 means several meanings.
qsizetype hashCount(QStringView english);

// The piece of R (a blank, the meaning list, a blank) that the typed choice
// selects: from the closing "#" of the marker "#<choice>#" (searched as
// typed) up to the blank before the next " #", or to the end. Nothing when
// the marker is absent.
std::optional<QString> chosenPiece(QStringView r, QStringView choice);

// Whether the list holds a marker "#k#" of a plain number k of 1 or more (and
// at most `maxValue` when given): without one, no typed number could ever be
// accepted.
bool hasChoosableMarker(QStringView english, std::optional<qint64> maxValue = std::nullopt);

}  // namespace orv::translation
