/*
 * Prepares the text of an audio search: one function flips the wildcards of a remembered text, the
 * other checks what was typed and yields either a refusal or a pattern.
 */
#include "entryview/AudioSearchText.h"

#include "platform/Ui.h"
#include "text/LikePattern.h"

namespace orv::entryview {

// Successive calls alternate the form: "come%" is stored and returned as "come*", and the next
// call makes it "come%" again. Plain "come" gives "*come*" and stays unchanged, so repeating it
// gives the same pattern.
QString swapWildcardsPattern(QString& edit999Text) {
    if (edit999Text.contains(u'*')) {
        edit999Text.replace(u'*', u'%');
        return edit999Text;
    }
    const QString pattern = text::wildcardPattern(edit999Text);
    if (edit999Text.contains(u'%')) edit999Text = pattern;
    return pattern;
}

TypedAudioSearch checkTypedAudioSearch(const QString& text) {
    TypedAudioSearch r;
    if (text.contains(u'\'')) {
        r.refusal = QStringLiteral("Due to database restrictions, Please remove aprostophy ' from your words/phrases");
        return r;
    }
    if (text.contains(u'"')) {
        r.refusal = QStringLiteral("Please remove (quote) from your words/phrases");
        return r;
    }
    if (text == u"*") {
        r.refusal = QStringLiteral(
            " % may be used but * is strictly not allowed.  You may use % at the end of other "
            "words e.g come%");
        r.refusalStyle = mb::Exclamation;
        r.refusalTitle = QStringLiteral("Orvanti Teaching Tool");
        return r;
    }
    // Tested before the pattern is built, because an empty text would otherwise be wrapped into
    // stars alone and searched.
    if (text.isEmpty()) {
        r.refusal = QStringLiteral("Enter a Word/Sentence/Phrase to search for");
        r.refusalStyle = mb::Exclamation;
        r.refusalTitle = QStringLiteral("Orvanti Teaching Tool");
        return r;
    }
    r.pattern = text::wildcardPattern(text);
    return r;
}

}  // namespace orv::entryview
