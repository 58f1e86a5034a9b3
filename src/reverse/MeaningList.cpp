/*
 * Edits and reads numbered lists of meanings in two independent ways. The class parses the stored
 * text into meanings with their positions, cuts or appends directly in that text, and parses again
 * after a change, because the old positions no longer fit. The free functions further down ignore
 * this parse and search for "#" marks with one-based string positions, where 0 means not found.
 */
#include "reverse/MeaningList.h"

#include <algorithm>

#include "platform/VbText.h"

namespace orv::reverse {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the tag that starts at `i`, 0 when none does.
qsizetype tagAt(const QString& s, qsizetype i) {
    // A "#" inside a word opens no tag: "a#1# b" holds none, while "a #1# b" does.
    if (s[i] != u'#' || (i > 0 && s[i - 1] != u' ')) return 0;
    qsizetype j = i + 1;
    while (j < s.size() && isDigit(s[j])) ++j;
    if (j == i + 1 || j >= s.size() || s[j] != u'#') return 0;
    if (j + 1 < s.size() && s[j + 1] != u' ') return 0;
    return j + 1 - i;
}

}  // namespace

MeaningList::MeaningList(QString stored) : text_(std::move(stored)) { parse(); }

void MeaningList::parse() {
    meanings_.clear();
    const QString& s = text_;
    QList<std::pair<qsizetype, qsizetype>> tags;  // start, length
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (const qsizetype n = tagAt(s, i)) {
            tags.append({i, n});
            i += n - 1;
        }
    }
    for (qsizetype t = 0; t < tags.size(); ++t) {
        const auto [start, len] = tags[t];
        Meaning m;
        m.tagStart = start;
        m.number = s.mid(start + 1, len - 2).toLongLong();
        qsizetype a = start + len;
        // The meaning's stretch ends where the next tag starts, or at the end of the text. In "#1#
        // to go #2# a journey" the first stretch is 3 to 10, and skipping the blanks leaves
        // textStart 4 and textEnd 9. A tag with nothing behind it gives an empty meaning with
        // textStart equal to textEnd.
        qsizetype b = t + 1 < tags.size() ? tags[t + 1].first : s.size();
        while (a < b && s[a] == u' ') ++a;
        while (b > a && s[b - 1] == u' ') --b;
        m.textStart = a;
        m.textEnd = b;
        m.text = s.mid(a, b - a);
        meanings_.append(std::move(m));
    }
}

bool MeaningList::contains(QStringView meaning) const {
    return std::any_of(meanings_.begin(), meanings_.end(), [&](const Meaning& m) { return m.text == meaning; });
}

bool MeaningList::noMeaningLeft() const {
    // Text without a tag lies outside the parsed meanings, so it is checked on its own; a wholly
    // blank list passes both checks and counts as having no meaning left.
    const qsizetype firstTag = meanings_.isEmpty() ? text_.size() : meanings_.first().tagStart;
    if (!vb::Trim(QStringView(text_).left(firstTag)).isEmpty()) return false;
    return std::all_of(meanings_.begin(), meanings_.end(), [](const Meaning& m) { return m.text.isEmpty(); });
}

qint64 MeaningList::highestNumber() const {
    qint64 n = 0;
    for (const Meaning& m : meanings_) n = std::max(n, m.number);
    return n;
}

// The number is taken as given; keeping it unique is up to the caller, for instance by starting
// from highestNumber().
void MeaningList::append(qint64 number, QStringView meaning) {
    const QString tagged = QStringLiteral("#%1# ").arg(number) + meaning.toString();
    if (vb::Trim(text_).isEmpty())
        text_ = tagged;
    else
        text_ += u' ' + tagged;
    parse();
}

int MeaningList::remove(QStringView meaning, Cut cut) {
    int removed = 0;
    // Goes from last to first because the positions date from the last parse: a cut shifts only
    // what stands behind it, so the meanings still to be visited keep valid positions.
    for (qsizetype i = meanings_.size() - 1; i >= 0; --i) {
        const Meaning& m = meanings_[i];
        if (m.text != meaning) continue;
        ++removed;
        // Removing "a" from "#1# a #2# b" gives "#2# b" with the first two cuts and "#1#  #2# b",
        // with two blanks, with the third. Between two other meanings, Cut::Meaning leaves both
        // surrounding blanks behind.
        switch (cut) {
            case Cut::Meaning:
                text_.remove(m.tagStart, m.textEnd - m.tagStart);
                break;
            case Cut::MeaningAndBlank:
                text_.remove(m.tagStart, std::min(m.textEnd + 1, text_.size()) - m.tagStart);
                break;
            case Cut::TextKeepingTag:
                text_.remove(m.textStart, m.textEnd - m.textStart);
                break;
        }
    }
    if (removed && cut == Cut::Meaning) text_ = vb::Trim(text_);
    if (removed) parse();
    return removed;
}

QString After_First_Hash(QString& text) {
    const qsizetype a = vb::InStr(text, u"# ");
    if (text.contains(u'#'))
        text = vb::Mid(text, a + 1, 30000);
    else
        text = vb::Mid(text, a + 1);
    return text;
}

QString firstEnglishChoice(QStringView text) {
    const qsizetype p = vb::InStr(text, u"# ") + 1;
    // For " #1# house #2# home " the first "# " is at 4, so p is 5; in the rest the next " #" is
    // at 7, and seven characters give " house ". Without "# " p is 1, the start of the text.
    const qsizetype n = vb::InStr(vb::Mid(text, p), u" #");
    return n > 0 ? vb::Mid(text, p, n) : vb::Mid(text, p);
}

QString First_English_Choice(QString& text) {
    text = firstEnglishChoice(text);
    return text;
}

qsizetype hashCount(QStringView english) { return english.count(u'#'); }

std::optional<QString> chosenPiece(QStringView r, QStringView choice) {
    const QString marker = u'#' + choice.toString() + u'#';
    const qsizetype p = vb::InStr(r, marker);
    if (p == 0) return std::nullopt;
    // With R " #1# house #2# home " and choice "1", p is 2 and s is 4, so the rest starts "# house
    // #2#" and the piece is "# house ". Starting at the closing "#" keeps the marker's own opening
    // " #" from ending the piece.
    const qsizetype s = p + marker.size() - 1;  // the marker's closing "#"
    const QString rest = vb::Mid(r, s);
    const qsizetype k = vb::InStr(rest, u" #");
    return k > 0 ? vb::Left(rest, k) : rest;
}

bool hasChoosableMarker(QStringView english, std::optional<qint64> maxValue) {
    for (qsizetype at = english.indexOf(u'#'); at >= 0; at = english.indexOf(u'#', at + 1)) {
        qsizetype end = at + 1;
        while (end < english.size() && english[end] >= u'0' && english[end] <= u'9') ++end;
        // The search goes on from the very next "#", so the closing "#" of a rejected pair can
        // still open a marker: "#x#2#" is accepted for its 2.
        if (end == at + 1 || end >= english.size() || english[end] != u'#') continue;
        const auto value = vb::ParseNumber(english.mid(at + 1, end - at - 1));
        if (value && *value >= 1 && (!maxValue || *value <= double(*maxValue))) return true;
    }
    return false;
}

}  // namespace orv::reverse
