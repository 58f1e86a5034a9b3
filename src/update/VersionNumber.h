#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orv::update {

// A version such as "4.0.5.2": dotted whole numbers, compared part by part as
// numbers, so 1.10 comes after 1.9. Missing trailing parts count as 0
// (1.2 equals 1.2.0).
struct VersionNumber {
    QList<quint32> parts;

    // Nothing for empty or malformed text ("", "abc", "1..2", "1.x", "-1").
    // Blanks around the text are ignored.
    static std::optional<VersionNumber> parse(const QString& text);
};

// <0, 0 or >0 as `a` is before, equal to or after `b`.
int compare(const VersionNumber& a, const VersionNumber& b);

// True only when both texts are versions and `latest` comes after
// `installed`. Empty or malformed text never counts as newer.
bool isNewer(const QString& latest, const QString& installed);

// True when the texts are equal, or both are versions that compare equal.
bool isSameVersion(const QString& a, const QString& b);

}  // namespace orv::update
