/*
 * Turns typed text into a find pattern: "ade%" gives "ade*", and an empty text gives "**".
 */
#include "text/LikePattern.h"

namespace orv::text {

QString containsPattern(QStringView text) { return QChar(u'*') + text.toString() + QChar(u'*'); }

QString wildcardPattern(QStringView text) {
    if (!text.contains(u'%')) return containsPattern(text);
    QString p = text.toString();
    p.replace(u'%', u'*');
    return p;
}

}  // namespace orv::text
