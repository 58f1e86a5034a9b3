/*
 * Decides whether the entry in the maintenance window's boxes may be stored, and words the message
 * when it may not. The checks write nothing and show nothing: each hands back a Refusal, which the
 * caller passes to refused() to show it and learn whether to stop. sortOrder() relies on
 * categoryRefusal() having passed first.
 */
#include "editing/EntryChecks.h"

#include "editing/UpdateForm.h"
#include "platform/AppError.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv::editing {

const QString kToolTitle = QStringLiteral("Orvanti Teaching Tool");

namespace {

constexpr qsizetype kMaxTextLength = 254;

// Error 13 for a text that is no whole number, 6 for one outside the column.
std::optional<AppError> sortOrderFault(const QString& text) {
    bool ok = false;
    // Parsing in 64 bits lets "40000" reach the range test and give error 6; "1.5", or digits too
    // long for 64 bits, fail here with 13.
    const qlonglong v = vb::Trim(text).toLongLong(&ok);
    if (!ok) return AppError(err::TypeMismatch, QStringLiteral("Update"), QStringLiteral("Type mismatch"));
    if (v < -32768 || v > 32767) return AppError(6, QStringLiteral("Update"), QStringLiteral("Overflow"));
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> lengthRefusal(const QString& name, const QString& text, Wording w) {
    const qsizetype n = text.size();
    // Counts UTF-16 units untrimmed, so outer spaces count: 254 passes, 255 is refused.
    if (n <= kMaxTextLength) return std::nullopt;
    const QString message =
        w == Wording::Save
            ? QStringLiteral("%1 Data Length of %2 longer than 254. Please TRIM data").arg(name).arg(n)
            : QStringLiteral("%1 Data Length of %2 is longer than expected 254 characters. Please TRIM data")
                  .arg(name)
                  .arg(n);
    return Refusal{message, mb::Exclamation, kToolTitle};
}

std::optional<Refusal> categoryRefusal(const UpdateForm& f, Wording w) {
    if (vb::Trim(f.text(Ctl::txtLession_Category)).isEmpty())
        return Refusal{QStringLiteral("Enter value for: Current Category"), mb::OKOnly, {}};
    if (vb::Trim(f.text(Ctl::txtCat_order)).isEmpty())
        return Refusal{QStringLiteral("Enter value for: Category Sort Order"), mb::OKOnly, {}};
    // The AppError is only a carrier and is not thrown; "40000" reads "6 DESC Overflow" in the Add
    // wording.
    if (const auto bad = sortOrderFault(f.text(Ctl::txtCat_order))) {
        const QString message = w == Wording::Save ? QStringLiteral("Err.Number %1 ,  %2") : QStringLiteral("%1 DESC %2");
        return Refusal{message.arg(bad->number()).arg(bad->description()), mb::Exclamation, QStringLiteral("Error")};
    }
    return std::nullopt;
}

std::optional<Refusal> englishRefusal(const QString& english) {
    // Does not trim, so a text of spaces would pass unless the caller trimmed it.
    if (!english.isEmpty()) return std::nullopt;
    return Refusal{QStringLiteral("You MUST enter an English word/Sentence/Phrase"), mb::Exclamation,
                   QStringLiteral("UPDATE/ADD Data")};
}

bool refused(Ui& ui, const std::optional<Refusal>& r) {
    if (!r) return false;
    ui.MsgBox(r->message, r->style, r->title);
    return true;
}

// Unparsable text would silently become 0 here.
int sortOrder(const QString& text) { return vb::Trim(text).toInt(); }

}  // namespace orv::editing
