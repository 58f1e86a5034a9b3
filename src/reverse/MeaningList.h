#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace orv::reverse {

// The English column of a reverse row: its meanings one after another, each
// behind its tag ("#1# to go #2# a journey"). The list is parsed into
// (number, meaning) pairs over the stored text and edited in place, so the
// stored spacing, the gaps in the numbering and any text it does not
// understand stay exactly as they were.
//
// A tag is a "#", decimal digits and a "#" that stands at the start of the
// list or behind a blank and is followed by a blank or the end. A meaning is
// the text behind its tag up to the blank before the next tag, without its
// surrounding blanks.
class MeaningList {
public:
    struct Meaning {
        qint64 number = 0;
        QString text;
        qsizetype tagStart = 0;   // index of the tag's first "#"
        qsizetype textStart = 0;  // index of the meaning's first character
        qsizetype textEnd = 0;    // one past its last character
    };

    // How a removal leaves the list.
    enum class Cut {
        Meaning,          // tag and meaning go, the blanks around them stay, the ends are trimmed
        MeaningAndBlank,  // tag, meaning and the one character after them go; nothing trimmed
        TextKeepingTag,   // only the meaning's text goes; its tag and the blanks stay
    };

    MeaningList() = default;
    explicit MeaningList(QString stored);

    const QString& text() const { return text_; }
    const QList<Meaning>& meanings() const { return meanings_; }

    // True when `meaning` is one of the meanings, compared exactly.
    bool contains(QStringView meaning) const;
    // True when no tag carries a meaning and no text stands before the first
    // tag: the row lists nothing any more.
    bool noMeaningLeft() const;
    // The highest tag number, 0 for a list without tags.
    qint64 highestNumber() const;

    // Puts " #n# meaning" behind the list ("#n# meaning" when it is blank).
    void append(qint64 number, QStringView meaning);
    // Removes every meaning equal to `meaning`; returns how many went.
    int remove(QStringView meaning, Cut cut);

private:
    void parse();
    QString text_;
    QList<Meaning> meanings_;
};

// The text from the blank behind the first "# " on; the whole text when it
// holds no "# ". When the text holds a "#", the result is cut to 30000
// characters. Returns the result and leaves it in the argument as well.
QString After_First_Hash(QString& text);

// How a translation into English cuts and picks meanings. Here the list is
// read as the translation always read it, by its "# " and " #" marks rather
// than by tags, so that a row written by hand or by an older version gives
// the same English as before. Positions count UTF-16 units; the texts are
// never trimmed unless a caller says so.

// The part of `text` from the blank after its first "# " up to the blank
// before the next " #" (both blanks kept), or to the end when none follows;
// a text without "# " comes back whole. " #1# house #2# home " gives " house ".
QString firstEnglishChoice(QStringView text);
// The same by reference: the result is returned and left in the argument.
QString First_English_Choice(QString& text);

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

}  // namespace orv::reverse
