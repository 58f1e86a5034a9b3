/*
 * Cuts single meanings out of a numbered list by searching for its "#" markers. The vb functions
 * count positions from 1 and give 0 for not found, which the arithmetic here relies on.
 */
#include "translation/MeaningList.h"

#include "platform/VbText.h"

namespace orv::translation {

QString firstEnglishChoice(QStringView text) {
    // In " #1# house #2# home " p is 5 and n is 7, giving " house "; without "# " p is 1, the
    // start.
    const qsizetype p = vb::InStr(text, u"# ") + 1;
    const qsizetype n = vb::InStr(vb::Mid(text, p), u" #");
    return n > 0 ? vb::Mid(text, p, n) : vb::Mid(text, p);
}

QString First_English_Choice(QString& text) {
    text = firstEnglishChoice(text);
    return text;
}

QString noTranslationMark(QStringView e) { return QStringLiteral(" ( ") + e.toString() + QStringLiteral(" )* "); }

qsizetype hashCount(QStringView english) { return english.count(u'#'); }

std::optional<QString> chosenPiece(QStringView r, QStringView choice) {
    const QString marker = u'#' + choice.toString() + u'#';
    const qsizetype p = vb::InStr(r, marker);
    if (p == 0) return std::nullopt;
    // The piece keeps that "#": choice 1 in " #1# house #2# home " gives "# house ".
    const qsizetype s = p + marker.size() - 1;  // the marker's closing "#"
    const QString rest = vb::Mid(r, s);
    const qsizetype k = vb::InStr(rest, u" #");
    return k > 0 ? vb::Left(rest, k) : rest;
}

bool hasChoosableMarker(QStringView english, std::optional<qint64> maxValue) {
    // Every "#" may open a marker, even one that closes another piece: "#x#2#" holds the number 2.
    for (qsizetype at = english.indexOf(u'#'); at >= 0; at = english.indexOf(u'#', at + 1)) {
        qsizetype end = at + 1;
        while (end < english.size() && english[end] >= u'0' && english[end] <= u'9') ++end;
        if (end == at + 1 || end >= english.size() || english[end] != u'#') continue;
        const auto value = vb::ParseNumber(english.mid(at + 1, end - at - 1));
        if (value && *value >= 1 && (!maxValue || *value <= double(*maxValue))) return true;
    }
    return false;
}

}  // namespace orv::translation
