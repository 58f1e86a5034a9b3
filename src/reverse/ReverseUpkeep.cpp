/*
 * Brings the reverse tables in line with one edited entry. The old and new text of a language are
 * each split into alternatives; the new ones go through the adds of ReverseRows, and those that
 * vanished go through its cut. A full save repeats this language by language on one shared
 * ReverseRows, then runs the clean-up. Failures leave as exceptions, and the caller passes them to
 * reportUpkeepError, which picks a message or silence using the same stop string that the adds can
 * be given.
 */
#include "reverse/ReverseUpkeep.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "reverse/Alternatives.h"
#include "reverse/ReverseRows.h"

namespace orv::reverse {

namespace {

// The languages whose tables the save cleans after the upkeep.
constexpr Lang kCleaned[] = {Lang::Yoruba, Lang::Hausa, Lang::Ibo};

}  // namespace

const TextChange* EntryChange::text(Lang lang) const {
    // Null means there is nothing to maintain: maintain() then returns a report holding just the
    // language.
    if (lang == Lang::English) return nullptr;
    const TextChange* const own = mylang ? &*mylang : nullptr;
    return byReverseLanguage(lang, &yoruba, &ibo, &hausa, own, err::Unspecified, QStringLiteral("EntryChange"));
}

struct ReverseUpkeep::Impl {
    Impl(const db::Connection& c, TranslationPrompts* prompts, Ui* ui) : rows(c, prompts, ui) {}
    ReverseRows rows;
};

// In quiet mode the prompts and ui passed in are ignored, and the rows get null pointers instead.
ReverseUpkeep::ReverseUpkeep(const db::Connection& c, TranslationPrompts& prompts, Ui& ui, Notices notices)
    : d_(notices == Notices::Show ? new Impl(c, &prompts, &ui) : new Impl(c, nullptr, nullptr)) {}

ReverseUpkeep::ReverseUpkeep(const db::Connection& c) : d_(new Impl(c, nullptr, nullptr)) {}

ReverseUpkeep::~ReverseUpkeep() { delete d_; }

// The pointer is handed on, not the text, so the string must outlive every later add.
void ReverseUpkeep::setStopError(QString* stopError) { d_->rows.stopError = stopError; }

LanguageUpkeep ReverseUpkeep::maintain(Lang lang, const EntryChange& change) {
    LanguageUpkeep out;
    out.lang = lang;
    const TextChange* text = change.text(lang);
    if (!text) return out;

    const QStringList now = alternatives(text->after);
    const QStringList before = alternatives(text->before);
    // Words the edit left alone are added again too, because the entry's English may have changed:
    // add gets both the old and the new English and decides whether the row is inserted, appended
    // to or replaced.
    for (const QString& word : now) {
        switch (d_->rows.add(lang, word, change.english, change.englishBefore)) {
            case AddOutcome::Inserted:
                out.inserted << word;
                break;
            case AddOutcome::Appended:
                out.appended << word;
                break;
            case AddOutcome::Replaced:
                out.replaced << word;
                break;
            // These outcomes are left out of the report.
            case AddOutcome::Nothing:
            case AddOutcome::AlreadyMeaning:
            case AddOutcome::WholeList:
                break;
        }
    }
    // The entry's meaning, under its old and its new English, leaves the
    // rows of the words the edit dropped.
    const QStringList meanings = {vb::LCase(vb::Trim(change.englishBefore)), vb::LCase(vb::Trim(change.english))};
    // The cuts follow the adds and skip every word still in the new text, whose row has just been
    // brought up to date. With "ile" and "oko" before and "ile" after, only "oko" is cut; cutting
    // "ile" as well would take away the meaning just confirmed.
    for (const QString& word : before) {
        if (now.contains(word)) continue;
        const CutResult r = d_->rows.cut(lang, word, meanings, MeaningList::Cut::Meaning);
        out.cut << r.cut;
        out.deletedRows << r.deleted;
    }
    return out;
}

SaveUpkeep ReverseUpkeep::maintainEntry(const EntryChange& change) {
    SaveUpkeep out;
    for (Lang lang : {Lang::Ibo, Lang::Hausa, Lang::Yoruba}) out.languages << maintain(lang, change);
    // Without this test a save lacking the user language would still put an empty report in the
    // list.
    if (change.mylang) out.languages << maintain(Lang::MyLang, change);
    // Runs last, so that it also sees the rows the adds and cuts have just written. An exception
    // from any language skips it.
    out.cleanedRows = cleanUp();
    return out;
}

// The user language is not in kCleaned, so its table is left as the upkeep made it.
int ReverseUpkeep::cleanUp() {
    int n = 0;
    for (Lang lang : kCleaned) n += d_->rows.table(lang).cleanUp();
    return n;
}

LanguageUpkeep Maintain_Yoruba_Reverse(ReverseUpkeep& upkeep, const EntryChange& change) {
    return upkeep.maintain(Lang::Yoruba, change);
}
LanguageUpkeep Maintain_Ibo_Reverse(ReverseUpkeep& upkeep, const EntryChange& change) {
    return upkeep.maintain(Lang::Ibo, change);
}
LanguageUpkeep Maintain_Hausa_Reverse(ReverseUpkeep& upkeep, const EntryChange& change) {
    return upkeep.maintain(Lang::Hausa, change);
}
LanguageUpkeep Maintain_MyLang_Reverse(ReverseUpkeep& upkeep, const EntryChange& change) {
    return upkeep.maintain(Lang::MyLang, change);
}

// The order of the tests matters: the two special messages are tried first, then the silent cases,
// and whatever remains gets the general message.
bool reportUpkeepError(Ui& ui, Lang lang, const AppError& e, QString& stopError, bool saveKeepsTranslations) {
    const long n = e.number();
    if (lang == Lang::Ibo && n == err::AuthFailed && saveKeepsTranslations) {
        if (stopError == QStringLiteral("NO")) return false;
        ui.MsgBox(QStringLiteral("System in VovuRerez Information Data Update Mode, please Re-Start Application, "
                                 "Search for data and RUN UPDATE Command again to complete this process"),
                  mb::Exclamation, QStringLiteral("Orvanti Teaching Tool + RiziVoziz Idavazorovi Vuduroz"));
        // Marks the message as shown, so that the next such error returns false above.
        stopError = QStringLiteral("NO");
        return true;
    }
    // Tested before the description, so this number shows its message whatever the error text
    // says.
    if (n == err::Unspecified) {
        ui.MsgBox(QStringLiteral("Data already exist in Database, enter a different English word/Sentence/Phrase"),
                  mb::Exclamation, QStringLiteral("Orvanti Teaching Tool"));
        return true;
    }
    if (e.description().contains(QStringLiteral("Command text was not"))) return false;
    const bool mylang = lang == Lang::MyLang;
    QList<long> silent = {5, err::NoCurrentRecord, 3705, err::ObjectClosed, -2147217908};
    if (!mylang) silent << err::BadStatement;
    // Reached with this number only when the save does not keep translations, since the first
    // branch returns otherwise. The number is not in the silent list, so before the string is "NO"
    // it gets the general message.
    if (lang == Lang::Ibo && n == err::AuthFailed && stopError == QStringLiteral("NO")) return false;
    if (silent.contains(n)) return false;
    const QString prefix = mylang ? QStringLiteral("Err.Number") : QStringLiteral("Error Message: ");
    ui.MsgBox(prefix + QString::number(n) + QStringLiteral(" ,  ") + e.description(), mb::Exclamation,
              QStringLiteral("Error"));
    return true;
}

}  // namespace orv::reverse
