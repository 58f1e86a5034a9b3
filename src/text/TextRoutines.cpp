/*
 * Wraps the value functions in by-reference routines that differ in what they leave in the
 * argument. Most compute the result first and pass it to giveBack, which then empties the
 * argument, so a caller that reads the variable afterwards finds no text there.
 */
#include "text/TextRoutines.h"

#include "text/MarkerSpacing.h"
#include "text/Punctuation.h"
#include "text/SearchKeys.h"

namespace orv::text {

namespace {

// Hands back `result` and empties the caller's variable.
QString giveBack(QString& argument, QString result) {
    // The result is held by value and was complete before this call, so clearing the variable it
    // was computed from cannot change it.
    argument.clear();
    return result;
}

QString noticedRemoval(QString& text, QStringView signs, const Notice& notify) {
    NoticedRemoval r = removeSignsWithNotice(text, signs);
    // An empty std::function would throw when called, so without a handler the signs are removed
    // unannounced. Handlers run before the argument is cleared.
    if (notify)
        for (const QString& m : r.messages) notify(m);
    return giveBack(text, std::move(r.text));
}

}  // namespace

QString removeallpunctuation(QString& data9999) { return giveBack(data9999, removePunctuation(data9999)); }

QString Remove_Accents_English_Search(QString& text) { return giveBack(text, searchFold(Lang::English, text)); }
QString Remove_Accents_Yoruba_Search(QString& text) { return giveBack(text, searchFold(Lang::Yoruba, text)); }
QString Remove_Accents_Ibo_Search(QString& text) { return giveBack(text, searchFold(Lang::Ibo, text)); }
QString Remove_Accents_Hausa_Search(QString& text) { return giveBack(text, searchFold(Lang::Hausa, text)); }
QString Remove_Accents_MyLang_Search(QString& text) { return giveBack(text, searchFold(Lang::MyLang, text)); }

QString Remove_Accents_Translation(QString& text) { return giveBack(text, translationFold(text)); }

QString No_Accent_Key(QString& text) { return giveBack(text, noAccentKey(text)); }

QString Remove_Accents(QString& text) {
    text = noAccentKey(text);
    return text;
}

QString Remove_Accents_Short(QString& text) {
    text = shortFold(text);
    return {};
}

QString Space_Markers(QString& text) { return giveBack(text, spaceMarkers(text)); }

QString Remove_Search_Punctuation_Notice(QString& text, const Notice& notify) {
    return noticedRemoval(text, kNoticedSearchPunctuation, notify);
}

QString Remove_Search_Punctuation(QString& text, const Notice& notify) {
    return noticedRemoval(text, kNoticedEditPunctuation, notify);
}

}  // namespace orv::text
