#include "editing/TranslationFieldRules.h"

#include "platform/VbText.h"

namespace orv::editing {

namespace {

// Non-overlapping occurrences of two blanks, left to right.
int doubleBlanks(const QString& t) {
    int n = 0;
    for (qsizetype i = t.indexOf(u"  "); i >= 0; i = t.indexOf(u"  ", i + 2)) ++n;
    return n;
}

// One run of the five rules.
QString runOnce(QString t, int noticesPerPair, int& notices) {
    if (!t.isEmpty() && !vb::LTrim(t).startsWith(u'<')) t = kDefaultSenseTag + t;
    if (t.count(u'\'') == 2) {
        notices += noticesPerPair;
        t.remove(u'\'');
    }
    if (doubleBlanks(t) == 1) t.replace(t.indexOf(u"  "), 2, QStringLiteral(" "));
    t.replace(QStringLiteral("< "), QStringLiteral("<"));
    t.replace(QStringLiteral(" >"), QStringLiteral(">"));
    return t;
}

}  // namespace

TidiedText tidyTranslation(const QString& text, int noticesPerPair) {
    TidiedText out{text, 0};
    // Every rule but the first shortens the text and the first applies at
    // most once, so this ends.
    for (;;) {
        QString next = runOnce(out.text, noticesPerPair, out.apostropheNotices);
        if (next == out.text) return out;
        out.text = std::move(next);
    }
}

}  // namespace orv::editing
