#include "editing/BatchJobs.h"

#include <QList>
#include <vector>

#include "dictionary/EntryDefaults.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv {

namespace {

const QString kSource = QStringLiteral("Batch Job");
const QString kAllEntries = QStringLiteral(
    "SELECT EngID, English, English_desc, ENGDESC, DESCCOUNTER FROM ENGYOR ORDER BY English COLLATE UNOCASE ASC");

struct Row {
    qint64 id;
    QString english;  // Null reads as ""
    bool englishNull;
    QString desc;
    QString engdesc;
    QVariant counter;
};

std::vector<Row> readAll(const db::Connection& c) {
    std::vector<Row> rows;
    db::Statement st = c.prepare(kAllEntries);
    while (st.step()) rows.push_back({st.int64(0), st.text(1), st.isNull(1), st.text(2), st.text(3), st.value(4)});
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

bool BatchJobs::systemReset() {
    return inTransaction([&] {
        const QStringList columns = defaultSoundColumns().mid(0, 4);
        db::Statement up =
            c_.prepare(QStringLiteral("UPDATE ENGYOR SET ptag=?, English=?, %1=?, %2=?, %3=?, %4=? WHERE EngID=?")
                           .arg(columns[0], columns[1], columns[2], columns[3]));
        for (const Row& r : readAll(c_)) {
            const QString s = vb::Trim(vb::LCase(r.english));
            const int count = wordAndBlankCount(s);
            if (count > 32767) throw AppError(6, kSource, QStringLiteral("Overflow"));
            const QVariantList paths = defaultSoundPaths(r.id);
            up.reset();
            up.bindAll({count, s, paths[0], paths[1], paths[2], paths[3], r.id});
            while (up.step()) {
            }
        }
    });
}

bool BatchJobs::reset2() {
    return inTransaction([&] {
        const QStringList columns = defaultSoundColumns().mid(4, 4);
        db::Statement up = c_.prepare(QStringLiteral("UPDATE ENGYOR SET %1=?, %2=?, %3=?, %4=? WHERE EngID=?")
                                          .arg(columns[0], columns[1], columns[2], columns[3]));
        for (const Row& r : readAll(c_)) {
            const QVariantList paths = defaultSoundPaths(r.id);
            up.reset();
            up.bindAll({paths[4], paths[5], paths[6], paths[7], r.id});
            while (up.step()) {
            }
        }
    });
}

bool BatchJobs::run() {
    return inTransaction(
        [&] {
            db::Statement up = c_.prepare(QStringLiteral("UPDATE ENGYOR SET ptag=? WHERE EngID=?"));
            for (const Row& r : readAll(c_)) {
                up.reset();
                up.bindAll({r.englishNull ? QVariant() : QVariant(int(r.english.size())), r.id});
                while (up.step()) {
                }
            }
        },
        true);
}

bool BatchJobs::descReset() {
    return inTransaction([&] {
        const std::vector<Row> rows = readAll(c_);
        db::Statement up =
            c_.prepare(QStringLiteral("UPDATE ENGYOR SET ENGDESC=?, ENGCHAR=?, DESCCOUNTER=? WHERE EngID=?"));
        // Each group of consecutive rows with the same English (compared
        // exactly) gets its own merged text, the last group too.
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
        db::Statement up =
            c_.prepare(QStringLiteral("UPDATE ENGYOR SET English_desc=?, eng_desc_count=? WHERE EngID=?"));
        for (const Row& r : readAll(c_)) {
            // A row the merge has not reached keeps its description.
            if (r.engdesc.isEmpty()) continue;
            up.reset();
            up.bindAll({r.engdesc, r.counter, r.id});
            while (up.step()) {
            }
        }
    });
}

bool BatchJobs::counterReset() {
    return inTransaction([&] {
        db::Statement up = c_.prepare(QStringLiteral("UPDATE ENGYOR SET eng_desc_count=? WHERE EngID=?"));
        for (const Row& r : readAll(c_)) {
            up.reset();
            up.bindAll({descriptionCount(r.desc), r.id});
            while (up.step()) {
            }
        }
    });
}

}  // namespace orv
