#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <vector>

namespace orv {

// The program's one regular-expression object: a pattern with the Global and
// IgnoreCase flags, Test, Replace and Execute. Two rules set it apart from a
// bare QRegularExpression:
//  - an invalid pattern raises AppError (err::RegexSyntax) at its first use,
//    so the caller's error trap reports it;
//  - Replace inserts its replacement literally: "\1", "$1" and "$&" in a
//    stored text stay as they are.
// Matches never overlap: after a match the scan resumes at its end.
class RegExp {
public:
    struct Match {
        qsizetype FirstIndex;  // 0-based, in UTF-16 units
        QString Value;
    };

    RegExp() = default;
    explicit RegExp(QString pattern, bool global = true, bool ignoreCase = false);

    QString Pattern;
    bool Global = true;
    bool IgnoreCase = false;

    bool Test(QStringView text) const;
    // Every match (only the first unless Global) replaced by `literal`.
    QString Replace(QStringView text, QStringView literal) const;
    std::vector<Match> Execute(QStringView text) const;
    // Number of non-overlapping matches in `text`.
    qsizetype Count(QStringView text) const;

    // `text` as a pattern that matches exactly that text.
    static QString escape(QStringView text);
    // A pattern matching `phrase` literally where it stands as whole words:
    // a blank before it and a blank after it, neither blank part of the match.
    // Two equal neighbours separated by one blank both match.
    static QString betweenBlanks(QStringView phrase);

private:
    const QRegularExpression& compiled() const;

    mutable QRegularExpression re_;
    mutable QString compiledPattern_;
    mutable bool compiledIgnoreCase_ = false;
    mutable bool compiledOnce_ = false;
};

}  // namespace orv
