#pragma once

#include <QString>

namespace orv {

namespace editing {

// The tidy rules of the Yoruba, Igbo and Hausa boxes of the maintenance
// window, run whenever their text changes: a leading sense tag " <1.1> ", no
// text with exactly two apostrophes, no lone double blank, no blank on the
// inner side of the angle brackets. The rules are applied until the text no
// longer changes, which is what the box's own re-entrant change handling
// amounts to, so a tidy text passes unchanged.
struct TidiedText {
    QString text;
    // How often the two-apostrophe notice is due.
    int apostropheNotices = 0;
};

inline const QString kDefaultSenseTag = QStringLiteral(" <1.1> ");
inline const QString kTwoApostrophesNotice =
    QStringLiteral("The system does not currently support two apostrophe in a phrase; please RE-INSERT one of them");

// `noticesPerPair`: the Yoruba and Igbo boxes show the notice once per
// apostrophe found (twice), the Hausa box once.
TidiedText tidyTranslation(const QString& text, int noticesPerPair);

}  // namespace editing
}  // namespace orv
