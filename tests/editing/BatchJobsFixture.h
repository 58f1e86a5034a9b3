#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVariant>

#include "editing/BatchJobs.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "support/ScriptedUi.h"

namespace orv::test {

// A fresh dictionary file for the administrator's jobs: rows are added with
// their English and description, a job runs on the file's connection, and a
// cell reads back as text ("<null>" for no value).
class BatchJobsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        c = db::Connection::open(dir.path() + QStringLiteral("/d.db"), db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
    }
    void add(qint64 id, const QVariant& english, const QVariant& desc) {
        c.exec(QStringLiteral("INSERT INTO ENGYOR (EngID, English, English_desc) VALUES (?,?,?)"), {id, english, desc});
    }
    QString at(qint64 id, const char* column) {
        const QVariant v =
            c.scalar(QStringLiteral("SELECT %1 FROM ENGYOR WHERE EngID=?").arg(QLatin1String(column)), {id});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // Runs one job; the busy pointer is back to normal however it ends.
    bool job(bool (editing::BatchJobs::*j)()) {
        editing::BatchJobs jobs(c, *ui, busy);
        const bool ok = (jobs.*j)();
        EXPECT_EQ(busy.value(), 0);
        return ok;
    }

    QTemporaryDir dir;
    db::Connection c;
    ScopedScriptedUi ui;
    BusyCounter busy;
};

}  // namespace orv::test
