#pragma once

#include <QString>

namespace orv {

namespace editing {

// The tidy rules of the Yoruba, Igbo and Hausa boxes of the maintenance
// window, run whenever their text changes: a leading sense tag " <1.1> ", no
// phrase with exactly two apostrophes, no lone double blank, no blank on the
// inner side of the angle brackets. The rules are applied until the text no
// longer changes, which is what the box's own re-entrant change handling
// amounts to, so a tidy text passes unchanged.
//
// The rules judge what the change brought, not what the box already held:
// Hausa writes its hooked letters with apostrophes ('yar'uwa), so a stored
// phrase, or one accepted earlier, must survive the user typing another
// sense beside it. A phrase is a sense tag with its words (from a "<" to its
// last non-blank before the next "<"); a phrase is judged when the text
// before the change held no phrase like it, and the blanks between phrases
// when the change touched them. Its two apostrophes are judged only when the
// change put an apostrophe into it: a letter typed inside 'yar'uwa keeps
// both. Only the leading tag looks at the whole box.
struct TidiedText {
    QString text;
    // How often the two-apostrophe notice is due.
    int apostropheNotices = 0;
};

inline const QString kDefaultSenseTag = QStringLiteral(" <1.1> ");
inline const QString kTwoApostrophesNotice =
    QStringLiteral("The system does not currently support two apostrophe in a phrase; please RE-INSERT one of them");

// `noticesPerPair`: the Yoruba and Igbo boxes show the notice once per
// apostrophe found (twice), the Hausa box once. `before`: the box's text
// before this change ("" judges all of `text`).
TidiedText tidyTranslation(const QString& text, int noticesPerPair, const QString& before = {});

}  // namespace editing
}  // namespace orv
