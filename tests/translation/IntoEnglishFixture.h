#pragma once

#include <QVariant>
#include <memory>
#include <utility>

#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "support/AppFixture.h"
#include "support/ReverseTableRows.h"
#include "support/ScriptedPrompts.h"
#include "text/QStringPrinting.h"
#include "translation/IntoEnglishEngine.h"
#include "translation/PunctuationMarkerWords.h"

namespace orv::test {

// The fields a translation reads and writes, with the output field's own
// rules applied on every write as the main window applies them.
class FieldsDouble : public translation::TranslationView {
public:
    QString text1() const override { return t1; }
    void setText1(const QString& text) override { t1 = text; }
    QString text2() const override { return t2; }
    void setText2(const QString& text) override {
        writes << text;
        t2 = translation::PunctuationMarkerWords::toSigns(text).text;
    }
    QString engcapture() const override { return capture; }
    BusyCounter& busy() override { return counter; }

    // The field as leaving it leaves it: signs as marker words, lower case.
    void type(const QString& typed) {
        capture = translation::PunctuationMarkerWords::toWords(typed);
        t1 = vb::LCase(capture);
    }

    QString t1, t2, capture;
    QStringList writes;
    BusyCounter counter;
};

// A program folder whose reverse dictionaries hold what each test adds.
class IntoEnglishFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        connection = app().data().openConnection();
    }
    void TearDown() override {
        connection.reset();
        AppFixture::TearDown();
    }

    static QVariant null() { return QVariant(); }

    // One reverse row: phrase, key, English, count, ptag (null: missing).
    qint64 addReverse(Lang lang, const QVariant& original, const QVariant& key, const QVariant& english,
                      const QVariant& count, const QVariant& ptag, const QString& searchtag = QStringLiteral(" ")) {
        const LanguageInfo& l = language(lang);
        connection->exec(QStringLiteral("INSERT INTO %1 (%2, %3, English, English_type_count, searchtag, ptag) "
                                        "VALUES (?, ?, ?, ?, ?, ?)")
                             .arg(l.reverseTable, l.reverseOriginal, l.reverseNoAccent),
                         {original, key, english, count, searchtag, ptag});
        return connection->lastInsertId();
    }
    // A row as the reverse dictionary's writers store it (their key and ptag).
    void addWord(Lang lang, const QString& word, const QString& english, int count = 1) {
        test::putReverseRow(*connection, lang, word, english, count);
    }

    int markedRows(Lang lang) const {
        return connection
            ->scalar(
                QStringLiteral("SELECT count(*) FROM %1 WHERE searchtag IS NOT ' '").arg(language(lang).reverseTable))
            .toInt();
    }

    // Runs one translation of `typed` (as the field leaves it) and returns
    // what the output field shows.
    QString translate(Lang lang, translation::Method method, const QString& typed) {
        fields.type(typed);
        engine().translate(lang, method);
        return fields.t2;
    }

    translation::IntoEnglishEngine& engine() {
        if (!engine_)
            engine_ = std::make_unique<translation::IntoEnglishEngine>(
                [this] {
                    if (const long number = std::exchange(openFails, 0))
                        throw AppError(number, QStringLiteral("Database"),
                                       QStringLiteral("The database cannot be opened"));
                    ++opened;
                    return app().data().openConnection();
                },
                fields, *ui, prompts);
        return *engine_;
    }

    std::shared_ptr<db::Connection> connection;
    FieldsDouble fields;
    ScriptedPrompts prompts;
    long openFails = 0;  // error number the next connection fails with (once); 0: none
    int opened = 0;      // connections the engine opened

private:
    std::unique_ptr<translation::IntoEnglishEngine> engine_;
};

}  // namespace orv::test
