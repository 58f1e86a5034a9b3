/*
 * Sets up the choice window by handing its kind, name and run to the shared TranslationWindow
 * base.
 */
#include "translation/Language_Translation_Option.h"

namespace orv {

Language_Translation_Option::Language_Translation_Option(const TranslationWindowRun& run)
    : TranslationWindow(Kind::Choice, busyOf<Language_Translation_Option>(),
                        QStringLiteral("Language_Translation_Option"), run) {}

}  // namespace orv
