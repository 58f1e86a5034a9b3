#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "../text/QStringPrinting.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "support/ReverseTableRows.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedUi.h"

namespace orv::test {

// A new dictionary database with the reverse tables, one connection on it,
// and scripted prompts for the notices and message boxes.
class ReverseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        conn = std::make_unique<db::Connection>(db::Connection::open(dir_.path() + QStringLiteral("/Divi_2000.mdb"),
                                                                     db::Connection::Mode::ReadWriteCreate));
        db::ensureSchema(*conn);
    }
    // Runs after each test body, so a test need not check for itself that the script of message
    // boxes was used up.
    void TearDown() override { ui.verifyDone(); }

    static QString u8(const char* s) { return QString::fromUtf8(s); }
    static QStringList u8(std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* s : list) out << QString::fromUtf8(s);
        return out;
    }
    QString folder() const { return dir_.path(); }

    // Declared before conn, so it is destroyed after it: the connection closes the database file
    // before the folder is removed.
    QTemporaryDir dir_;
    std::unique_ptr<db::Connection> conn;
    ScriptedPrompts prompts;
    ScriptedUi ui;
};

}  // namespace orv::test
