#include <gtest/gtest.h>

#include "text/QStringPrinting.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>

#include "app/SampleDictionary.h"
#include "dictionary/Languages.h"
#include "editing/UpdateState.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/VbText.h"
#include "support/TempDictionary.h"
#include "text/KeyWriters.h"
#include "text/SearchKeys.h"

using orv::Lang;
using orv::db::Connection;
using orv::db::Recordset;

namespace {

constexpr Lang kKeyed[] = {Lang::English, Lang::Yoruba, Lang::Ibo, Lang::Hausa};

// The sample dictionary as the program seeds it into a new database.
class SampleKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dict.ok());
        conn = dict.connect();
        orv::loadSampleDictionary(*conn);
        entries = Recordset::open(conn, QStringLiteral("SELECT * FROM ENGYOR ORDER BY English"), {},
                                  QStringLiteral("ENGYOR"), QStringLiteral("EngID"));
        ASSERT_GT(entries->recordCount(), 0);
    }

    orv::test::TempDictionary dict;
    std::shared_ptr<Connection> conn;
    std::unique_ptr<Recordset> entries;
};

// A save of an unchanged entry rewrites its keys with the maintenance
// window's writers; the keys the sample came with must be the same, or a
// search would find an entry only after it had been saved once.
TEST_F(SampleKeys, EveryEntryHasTheKeysASaveWouldWrite) {
    QHash<qlonglong, QStringList> seeded;
    for (entries->MoveFirst(); !entries->atEOF(); entries->MoveNext()) {
        QStringList keys;
        for (Lang l : kKeyed) {
            const auto& info = orv::language(l);
            EXPECT_FALSE(entries->isNull(info.searchColumn))
                << entries->text(u"English").toStdString() << " " << info.searchColumn.toStdString();
            keys << entries->text(info.searchColumn);
        }
        seeded.insert(entries->value(u"EngID").toLongLong(), keys);
    }

    orv::UpdateState state;
    state.Add_Process_test = QStringLiteral("NO");
    for (entries->MoveFirst(); !entries->atEOF(); entries->MoveNext()) {
        // As the save passes them: each text lower-cased and trimmed, the
        // translations' backups set to the same text.
        auto box = [&](Lang l) { return orv::vb::Trim(orv::vb::LCase(entries->text(orv::language(l).textColumn))); };
        QString english = box(Lang::English);
        orv::text::Store_English_Search(english, *entries, state);
        state.txtYoruba_bakup = box(Lang::Yoruba);
        QString yoruba = state.txtYoruba_bakup;
        orv::text::Store_Yoruba_Search(yoruba, *entries, state);
        state.txtIbo_bakup = box(Lang::Ibo);
        QString ibo = state.txtIbo_bakup;
        orv::text::Store_Ibo_Search(ibo, *entries, state);
        state.txtHausa_bakup = box(Lang::Hausa);
        QString hausa = state.txtHausa_bakup;
        orv::text::Store_Hausa_Search(hausa, *entries, state);
    }

    auto reread = Recordset::open(conn, QStringLiteral("SELECT * FROM ENGYOR ORDER BY English"), {},
                                  QStringLiteral("ENGYOR"), QStringLiteral("EngID"));
    for (reread->MoveFirst(); !reread->atEOF(); reread->MoveNext()) {
        QStringList keys;
        for (Lang l : kKeyed) keys << reread->text(orv::language(l).searchColumn);
        EXPECT_EQ(keys, seeded.value(reread->value(u"EngID").toLongLong())) << reread->text(u"English").toStdString();
    }
}

// What a user types for a word without its accents: tone marks and dots
// dropped, hooks straightened. Worked out from the Unicode decomposition,
// independently of the fold tables.
QString typedWithoutAccents(const QString& word) {
    QString out;
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        switch (c.unicode()) {
            case 0x0253:
                out += u'b';
                break;
            case 0x0257:
                out += u'd';
                break;
            case 0x0199:
                out += u'k';
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Letters the keys keep as they are, so that only typing them finds the
// word: a dotted e without a tone mark, s and n with a dot, and in the main
// table (English, Igbo, Hausa) a dotted o carrying a tone mark.
bool keyKeepsALetter(Lang lang, const QString& word) {
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        const char16_t next = i + 1 < word.size() ? word[i + 1].unicode() : 0;
        const bool toneNext = next == 0x0300 || next == 0x0301;
        if (c == 0x1E63 || c == 0x1E45) return true;
        if (c == 0x1EB9 && !toneNext) return true;
        if (c == 0x1ECD && toneNext && lang != Lang::Yoruba) return true;
    }
    return false;
}

// The search buttons look for "*" + the typed text + "*" in the language's
// key column, from the first entry on. Every alternative of every entry is
// found by typing it as stored, and also by typing it without accents
// wherever its key folds all of its letters.
TEST_F(SampleKeys, TypingAWordWithOrWithoutAccentsFindsItsEntry) {
    static const QRegularExpression tag(QStringLiteral("<\\d+\\.\\d+>"));
    auto findsEntry = [&](const QString& column, const QString& typed, const QVariant& id) {
        entries->MoveFirst();
        for (entries->Find(column, Recordset::FindOp::Like, u'*' + typed + u'*'); !entries->atEOF();
             entries->MoveNext(), entries->Find(column, Recordset::FindOp::Like, u'*' + typed + u'*'))
            if (entries->value(u"EngID") == id) return true;
        return false;
    };

    QList<QPair<QVariant, QStringList>> rows;  // id, texts per keyed language
    for (entries->MoveFirst(); !entries->atEOF(); entries->MoveNext()) {
        QStringList texts;
        for (Lang l : kKeyed) texts << entries->text(orv::language(l).textColumn);
        rows.append({entries->value(u"EngID"), texts});
    }

    int typedPlain = 0;
    for (const auto& [id, texts] : rows)
        for (int i = 0; i < 4; ++i) {
            const Lang lang = kKeyed[i];
            const QString column = orv::language(lang).searchColumn;
            for (const QString& alt : texts[i].split(tag, Qt::SkipEmptyParts)) {
                const QString word = orv::vb::Trim(alt);
                if (word.isEmpty()) continue;
                EXPECT_TRUE(findsEntry(column, word, id)) << column.toStdString() << ": " << word.toStdString();
                if (keyKeepsALetter(lang, word)) continue;
                const QString plain = typedWithoutAccents(word);
                EXPECT_TRUE(findsEntry(column, plain, id))
                    << column.toStdString() << ": " << word.toStdString() << " typed as " << plain.toStdString();
                if (plain != word) ++typedPlain;
            }
        }
    // The sample is meant to exercise the folds; make sure it still does.
    EXPECT_GT(typedPlain, 0);
}

}  // namespace
