/*
 * Runs pattern searches through QRegularExpression, with one cached compiled expression behind the
 * matching methods. Each of them goes through compiled(), so Pattern and IgnoreCase may be
 * reassigned between calls and take effect at the next one.
 */
#include "platform/RegExp.h"

#include "platform/AppError.h"

namespace orv {

RegExp::RegExp(QString pattern, bool global, bool ignoreCase)
    : Pattern(std::move(pattern)), Global(global), IgnoreCase(ignoreCase) {}

const QRegularExpression& RegExp::compiled() const {
    // Global is not compared here, since it only decides where Replace and Execute stop.
    if (!compiledOnce_ || compiledPattern_ != Pattern || compiledIgnoreCase_ != IgnoreCase) {
        QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
        if (IgnoreCase) options |= QRegularExpression::CaseInsensitiveOption;
        re_ = QRegularExpression(Pattern, options);
        compiledPattern_ = Pattern;
        compiledIgnoreCase_ = IgnoreCase;
        compiledOnce_ = true;
    }
    // Checked outside the rebuild, so a cached invalid pattern throws on every use.
    if (!re_.isValid())
        throw AppError(err::RegexSyntax, QStringLiteral("RegExp"),
                       QStringLiteral("Syntax error in regular expression: ") + re_.errorString());
    return re_;
}

bool RegExp::Test(QStringView text) const { return compiled().match(text).hasMatch(); }

QString RegExp::Replace(QStringView text, QStringView literal) const {
    const QRegularExpression& re = compiled();
    auto it = re.globalMatch(text);
    if (!it.hasNext()) return text.toString();
    QString out;
    qsizetype last = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Replacing "a" with "x" in "bab" copies "b", adds "x" and sets last to 2; the tail "b"
        // follows after the loop.
        out += text.mid(last, m.capturedStart() - last);
        out += literal;
        last = m.capturedEnd();
        if (!Global) break;
    }
    out += text.mid(last);
    return out;
}

std::vector<RegExp::Match> RegExp::Execute(QStringView text) const {
    std::vector<Match> out;
    auto it = compiled().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({m.capturedStart(), m.captured()});
        if (!Global) break;
    }
    return out;
}

// Ignores Global, so it can exceed the size of Execute's result.
qsizetype RegExp::Count(QStringView text) const {
    qsizetype n = 0;
    auto it = compiled().globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

QString RegExp::escape(QStringView text) { return QRegularExpression::escape(text); }

QString RegExp::betweenBlanks(QStringView phrase) {
    // A phrase at the very start or end of the text lacks a blank there: in "cat cat cat" only the
    // middle one matches.
    return QStringLiteral("(?<= )") + escape(phrase) + QStringLiteral("(?= )");
}

}  // namespace orv
