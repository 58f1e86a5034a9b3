#include "editing/BatchJobs.h"

#include <QList>
#include <tuple>
#include <vector>

#include "dictionary/EntryDefaults.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv::editing {

namespace {

const QString kSource = QStringLiteral("Batch Job");

struct Row {
    qint64 id;
    QString english;  // Null reads as ""
    bool englishNull;
    QString desc;
};

// The rows `where` picks, in English order (`then`: what orders equal ones).
std::vector<Row> readAll(const db::Connection& c, const QString& where, const QString& then) {
    std::vector<Row> rows;
    db::Statement st = c.prepare(
        QStringLiteral("SELECT EngID, English, English_desc FROM ENGYOR %1 ORDER BY English COLLATE UNOCASE ASC%2").arg(where, then));
    while (st.step()) rows.push_back({st.int64(0), st.text(1), st.isNull(1), st.text(2)});
    return rows;
}

}  // namespace

int BatchJobs::wordAndBlankCount(const QString& s) {
    int n = 0;
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        const bool word = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (word || u == u' ') ++n;
    }
    return n;
}

template <typename Work>
bool BatchJobs::inTransaction(Work job, bool runStyle) {
    BusyScope busy(busy_);
    try {
        db::Transaction tx(c_);
        job();
        tx.commit();
        return true;
    } catch (const AppError& e) {
        busy.release();
        report(ui_, e, runStyle);
        return false;
    }
}

void BatchJobs::report(Ui& ui, const AppError& e, bool runStyle) {
    if (runStyle) {
        if (e.number() == err::TypeMismatch)
            ui.MsgBox(QStringLiteral("Please enter numeric value from displayed prefixes to tralstaed data "));
        ui.MsgBox(e.description(), mb::Exclamation, QStringLiteral("Error"));
    } else {
        ui.MsgBox(e.source() + QStringLiteral("-->") + e.description(), mb::OKOnly, QStringLiteral("Error"));
    }
}

bool BatchJobs::runOnOwnConnection(const std::function<std::shared_ptr<db::Connection>()>& open, Ui& ui,
                                   BusyCounter& busy, Job job) {
    std::shared_ptr<db::Connection> c;
    try {
        c = open();
    } catch (const AppError& e) {
        report(ui, e, job == &BatchJobs::run);
        return false;
    }
    BatchJobs jobs(*c, ui, busy);
    return (jobs.*job)();
}

// The pronunciation paths in one statement; English and ptag row by row
// (lower case is Unicode's), writing only the rows they change.
bool BatchJobs::systemReset() {
    return inTransaction([&] {
        setDefaultPaths(0);
        db::Statement up = c_.prepare(QStringLiteral("UPDATE ENGYOR SET ptag=?, English=? WHERE EngID=?"));
        db::Statement st = c_.prepare(QStringLiteral("SELECT EngID, English, ptag FROM ENGYOR"));
        std::vector<std::tuple<qint64, QString, int>> changed;
        while (st.step()) {
            const QString english = st.text(1);
            const QString s = vb::Trim(vb::LCase(english));
            const int count = wordAndBlankCount(s);
            if (count > 32767) throw AppError(6, kSource, QStringLiteral("Overflow"));
            // A row already as the job leaves it is not written again.
            if (st.isInteger(2) && st.int64(2) == count && st.value(1).typeId() == QMetaType::QString && s == english)
                continue;
            changed.emplace_back(st.int64(0), s, count);
        }
        for (const auto& [id, s, count] : changed) {
            up.reset();
            up.bindAll({count, s, id});
            while (up.step()) {
            }
        }
    });
}

// Four of the default media paths, from `first` on, which follow from the
// entry number alone: "\\Sound\\Yoruba\\Dialog\\" || EngID || "dYoruba.wav",
// cut from the paths of entry 0 around its number.
void BatchJobs::setDefaultPaths(int first) {
    const QStringList columns = defaultSoundColumns().mid(first, 4);
    const QVariantList sample = defaultSoundPaths(0);
    QStringList sets;
    QVariantList parts;
    for (qsizetype i = 0; i < 4; ++i) {
        const QString p = sample[first + i].toString();
        const qsizetype at = p.lastIndexOf(u'\\') + 1;
        sets << QStringLiteral("%1 = ? || EngID || ?").arg(columns[i]);
        parts << p.left(at) << p.mid(at + 1);
    }
    c_.exec(QStringLiteral("UPDATE ENGYOR SET %1").arg(sets.join(QStringLiteral(", "))), parts);
}

bool BatchJobs::reset2() {
    return inTransaction([&] { setDefaultPaths(4); });
}

// ptag is the length in UTF-16 units: SQLite's length() counts characters,
// so the few rows holding a character beyond U+FFFF are counted apart.
bool BatchJobs::run() {
    return inTransaction(
        [&] {
            c_.exec(QStringLiteral("UPDATE ENGYOR SET ptag = length(English)"));
            std::vector<std::pair<qint64, int>> wide;
            {
                db::Statement st = c_.prepare(
                    QStringLiteral("SELECT EngID, English FROM ENGYOR WHERE English GLOB '*[' || char(65536) || "
                                   "'-' || char(1114111) || ']*'"));
                while (st.step()) wide.emplace_back(st.int64(0), int(st.text(1).size()));
            }
            db::Statement up = c_.prepare(QStringLiteral("UPDATE ENGYOR SET ptag=? WHERE EngID=?"));
            for (const auto& [id, length] : wide) {
                up.reset();
                up.bindAll({length, id});
                while (up.step()) {
                }
            }
        },
        true);
}

// Rows are merged with the rows next to them in English order whose English
// is exactly theirs. English is unique without regard to case, so only rows
// without English (Null or "") share a group as a rule: every other row is
// its own group, set in one statement, and the groups are walked row by row.
// A dictionary whose English repeats after all is walked whole. Looking for
// repeats groups every row; a unique index on English alone rules them out
// at once, as any collation it compares with holds equal texts equal.
bool BatchJobs::descReset() {
    return inTransaction([&] {
        const bool unique =
            c_.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pragma_index_list('ENGYOR') l "
                                     "WHERE l.\"unique\" AND NOT l.partial "
                                     "AND (SELECT count(*) FROM pragma_index_info(l.name)) = 1 "
                                     "AND (SELECT name FROM pragma_index_info(l.name)) = 'English' COLLATE NOCASE)"))
                .toBool();
        const bool repeats =
            !unique && c_.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ENGYOR WHERE English <> '' "
                                                "GROUP BY English COLLATE BINARY HAVING count(*) > 1)"))
                           .toBool();
        if (!repeats)
            c_.exec(QStringLiteral("UPDATE ENGYOR SET ENGDESC = ' #1# ' || coalesce(English_desc, ''), "
                                   "ENGCHAR = English, DESCCOUNTER = 1 WHERE English <> ''"));
        // Rows of equal English come in entry order, as the index on English
        // gives them.
        const std::vector<Row> rows =
            repeats ? readAll(c_, {}, {})
                    : readAll(c_, QStringLiteral("WHERE English IS NULL OR English = ''"), QStringLiteral(", EngID"));
        db::Statement up =
            c_.prepare(QStringLiteral("UPDATE ENGYOR SET ENGDESC=?, ENGCHAR=?, DESCCOUNTER=? WHERE EngID=?"));
        for (size_t begin = 0; begin < rows.size();) {
            size_t end = begin + 1;
            while (end < rows.size() && rows[end].english == rows[begin].english) ++end;
            QString merged;
            for (size_t i = begin; i < end; ++i) merged += QStringLiteral(" #%1# ").arg(i - begin + 1) + rows[i].desc;
            for (size_t i = begin; i < end; ++i) {
                up.reset();
                up.bindAll({merged, rows[begin].english, qlonglong(end - begin), rows[i].id});
                while (up.step()) {
                }
            }
            begin = end;
        }
    });
}

bool BatchJobs::resetEngyor() {
    return inTransaction([&] {
        // A row the merge has not reached keeps its description.
        // Rows already holding their merge are not written again.
        c_.exec(QStringLiteral("UPDATE ENGYOR SET English_desc = ENGDESC, eng_desc_count = DESCCOUNTER "
                               "WHERE ENGDESC IS NOT NULL AND ENGDESC <> '' AND "
                               "(English_desc IS NOT ENGDESC COLLATE BINARY OR eng_desc_count IS NOT DESCCOUNTER)"));
    });
}

// Half the "#" signs of the description, rounded down; none without one.
bool BatchJobs::counterReset() {
    return inTransaction([&] {
        c_.exec(QStringLiteral("UPDATE ENGYOR SET eng_desc_count = %1 WHERE eng_desc_count IS NOT %1")
                    .arg(QStringLiteral("coalesce(length(English_desc) - length(replace(English_desc, '#', '')), 0) / 2")));
    });
}

}  // namespace orv::editing
