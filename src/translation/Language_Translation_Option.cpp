#include "translation/Language_Translation_Option.h"

namespace orv {

Language_Translation_Option::Language_Translation_Option()
    : TranslationWindow(Kind::Choice, busyOf<Language_Translation_Option>(),
                        QStringLiteral("Language_Translation_Option")) {}

}  // namespace orv
