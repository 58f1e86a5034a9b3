#pragma once

#include <QString>
#include <QStringView>

// How a typed text becomes the pattern of a find. A find takes "*" and "%"
// as "any run of characters" and everything else literally.
namespace orv::text {

// The text anywhere in the column: "*text*".
QString containsPattern(QStringView text);

// The search boxes' wildcard rule: a text holding "%" is used as typed, with
// every "%" written as "*"; any other text is searched anywhere ("*text*").
// Callers that show or store the "*" form back, or put a "%" in front, do so
// themselves.
QString wildcardPattern(QStringView text);

}  // namespace orv::text
