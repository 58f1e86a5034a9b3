#include "platform/TypedText.h"

#include <QLineEdit>
#include <QValidator>

namespace orv {

namespace {

// The code point that starts at `at` and the units it takes, a surrogate
// without its partner taken as itself.
struct CodePoint {
    char32_t value;
    qsizetype units;
};

CodePoint codePointAt(QStringView text, qsizetype at) {
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    return {c.unicode(), 1};
}

bool isLoneSurrogate(const CodePoint& p) { return p.units == 1 && QChar::isSurrogate(p.value); }

bool isUnsound(const CodePoint& p) { return isLoneSurrogate(p) || TypedText::isNoncharacter(p.value); }

// Where the first code point that `unsound` picks stands, or -1.
qsizetype firstUnsound(QStringView text, bool (*unsound)(const CodePoint&)) {
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint p = codePointAt(text, at);
        if (unsound(p)) return at;
        at += p.units;
    }
    return -1;
}

QString replaced(QStringView text, qsizetype from, bool (*unsound)(const CodePoint&), qsizetype* cursor) {
    QString out;
    out.reserve(text.size());
    out += text.left(from);
    qsizetype moved = cursor ? *cursor : 0;
    for (qsizetype at = from; at < text.size();) {
        const CodePoint p = codePointAt(text, at);
        if (!unsound(p)) {
            out += text.mid(at, p.units);
        } else {
            out += TypedText::kReplacement;
            // One unit for two: a cursor after the pair, or inside it, moves
            // back by one.
            if (cursor && p.units == 2 && *cursor > at) --moved;
        }
        at += p.units;
    }
    if (cursor) *cursor = moved;
    return out;
}

// Cleans a field's text on every change, before the field shows it or tells
// anyone of it.
class CleaningValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        if (TypedText::isClean(input)) return Acceptable;
        qsizetype cursor = pos;
        input = TypedText::clean(input, &cursor);
        pos = int(cursor);
        return Acceptable;
    }
};

}  // namespace

bool TypedText::isClean(QStringView text) { return firstUnsound(text, isUnsound) < 0; }

QString TypedText::clean(QStringView text, qsizetype* cursor) {
    const qsizetype from = firstUnsound(text, isUnsound);
    if (from < 0) return text.toString();
    return replaced(text, from, isUnsound, cursor);
}

QString TypedText::wellFormed(const QString& text) {
    const qsizetype from = firstUnsound(text, isLoneSurrogate);
    if (from < 0) return text;
    return replaced(text, from, isLoneSurrogate, nullptr);
}

void TypedText::guard(QLineEdit* field) { field->setValidator(new CleaningValidator(field)); }

}  // namespace orv
