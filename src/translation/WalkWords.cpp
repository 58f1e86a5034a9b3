#include "translation/WalkWords.h"

#include "reverse/ReverseTable.h"
#include "translation/PunctuationTokens.h"

namespace orv::translation {

namespace {

bool onlyApostrophes(QStringView s) {
    for (QChar c : s)
        if (c != u'\'') return false;
    return true;
}

QStringList walkPieces(QStringView typed, bool removeApostrophes) {
    return PunctuationTokens::walkPass(typed, removeApostrophes).split(u' ', Qt::SkipEmptyParts);
}

// The walk's pieces of one typed word, each with its key where the user
// typed it with an apostrophe. The encoding's steps look for no blank and
// only add blanks, so the pieces of the typed words one after the other are
// the words of the whole sentence's walk.
void addPieces(WalkWords& out, QStringView typedWord, bool removeApostrophes) {
    const QStringList pieces = walkPieces(typedWord, removeApostrophes);
    QStringList kept;
    for (const QString& p : walkPieces(typedWord, false))
        if (!removeApostrophes || !onlyApostrophes(p)) kept << p;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Where removing an apostrophe joined letters into a padded sign
        // ("ht'tpx") the pieces no longer pair up: each counts as typed with
        // one.
        const bool withApostrophe = kept.size() != pieces.size() || kept[i].contains(u'\'');
        const QString key = withApostrophe ? reverse::reverseKey(pieces[i]) : QString();
        out.words << pieces[i];
        out.apostropheKeys << (key.isEmpty() ? QString() : key);
    }
}

}  // namespace

QStringList WalkWords::taggingWords() const {
    QStringList out = words;
    for (const QString& key : apostropheKeys)
        if (!key.isNull()) out << key;
    return out;
}

WalkWords walkWords(QStringView typed, bool removeApostrophes) {
    WalkWords out;
    if (!typed.contains(u'\'')) {
        out.words = walkPieces(typed, removeApostrophes);
        out.apostropheKeys.resize(out.words.size());
        return out;
    }
    for (QStringView typedWord : typed.split(u' ', Qt::SkipEmptyParts)) addPieces(out, typedWord, removeApostrophes);
    return out;
}

}  // namespace orv::translation
