#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "dictionary/DataEnvironment.h"
#include "entryview/ShownEntryCopy.h"
#include "editing/Update.h"
#include "editing/UpdateState.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/AppFixture.h"
#include "ShownBoxes.h"

namespace orv::test {

// The question of every save that begins with a translation.
inline const ShownBox kSaveQuestion{
    QStringLiteral("Select YES for Language Translation Data Update or NO for VovuRerez Information, CAUTION: NO "
                   "implies all Yoruba, Igbo and Hausa data will be removed"),
    QStringLiteral("Data Maintenance"), mb::YesNo | mb::Question};

// The maintenance window over a test dictionary (`Base` makes it): opening
// it in a layout, the entry list's current row, and what is stored.
template <class Base>
class EditWindowFixture : public Base {
protected:
    void TearDown() override {
        form<Update>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Base::TearDown();
    }

    // Makes the entry with this English current in the shared recordset.
    void show(const QString& english) {
        db::Recordset& rs = app().data().rsCommand1();
        rs.MoveFirst();
        rs.Find(u"English", db::Recordset::FindOp::Equal, english);
        ASSERT_TRUE(rs.hasCurrent()) << english.toStdString();
    }

    // Every stored row of every table, for comparing before and after.
    QStringList dump() const {
        QStringList out;
        db::Connection c = db::Connection::open(this->folder() + QStringLiteral("/Divi_2000.mdb"));
        for (const char* table : {"ENGYOR", "Yoruba_reverse", "Ibo_reverse", "Hausa_reverse", "Mylang_reverse"}) {
            db::Statement st = c.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            while (st.step()) {
                QStringList row;
                for (int i = 0; i < st.columnCount(); ++i)
                    row << (st.isNull(i) ? QStringLiteral("<null>") : st.value(i).toString());
                out << QLatin1String(table) + u':' + row.join(u'|');
            }
        }
        return out;
    }

    QString stored(qint64 id, const QString& column) const {
        db::Connection c = db::Connection::open(this->folder() + QStringLiteral("/Divi_2000.mdb"));
        return c.scalar(QStringLiteral("SELECT %1 FROM ENGYOR WHERE EngID = ?").arg(column), {id}).toString();
    }
    int entries() const {
        db::Connection c = db::Connection::open(this->folder() + QStringLiteral("/Divi_2000.mdb"));
        return c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toInt();
    }

    UpdateState& st() { return app().state<UpdateState>(); }
    ShownEntryCopy& main() { return app().state<ShownEntryCopy>(); }
    Update& window() { return *form<Update>().loaded(); }
    editing::UpdateForm& f() { return window().model(); }

    // The user clicks into a box, goes to the end of its text and types
    // `text` key by key (Latin-1 keys only).
    void typeAtEnd(editing::Ctl c, const QString& text) {
        auto* box = static_cast<QLineEdit*>(window().widget(c));
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, text);
    }
    // The user selects a box's whole text and types `text` over it.
    void typeOver(editing::Ctl c, const QString& text) {
        auto* box = static_cast<QLineEdit*>(window().widget(c));
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A click on one of the window's buttons.
    void clickOn(editing::Ctl c) {
        QTest::mouseClick(static_cast<QAbstractButton*>(window().widget(c)), Qt::LeftButton);
    }

    // Opens the maintenance window in `mode` over the current entry; `act`
    // runs while it is shown modally (Copy/Add: right after it opened).
    void open(EntryEditMode mode, const std::function<void()>& act) {
        if (mode == EntryEditMode::CopyAdd) {
            openEntryEditor(mode);
            act();
            return;
        }
        this->ui->modal(QStringLiteral("Update"), [act](QDialog&) {
            act();
            return 0;
        });
        openEntryEditor(mode);
    }
};

// Three entries in English order, one of them with every text filled in
// (mixed case where the save would lower it) and one with Null columns:
//
//   book    Null translations, category, sort order and description
//   child   <1.1> ọmọ / <1.1> nwa / <1.1> yaro / MyLang "Kid", family, 3,
//           "#1# a young person" (1 description)
//   water   <1.1> omi, drinks, 7
class EditFixture : public EditWindowFixture<AppFixture> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        book = addEntry({{"English", "book"}});
        child = addEntry({{"English", "child"},
                          {"Yoruba", "<1.1> ọmọ"},
                          {"Ibo", "<1.1> nwa"},
                          {"Hausa", "<1.1> yaro"},
                          {"MyLang", "Kid"},
                          {"Lession_Category", "family"},
                          {"Cat_order", 3},
                          {"English_desc", "#1# a young person"},
                          {"eng_desc_count", 1}});
        water =
            addEntry({{"English", "water"}, {"Yoruba", "<1.1> omi"}, {"Lession_Category", "drinks"}, {"Cat_order", 7}});
    }

    qint64 book = 0, child = 0, water = 0;
};

// The program's own sample dictionary, as a first start makes it.
using SampleEditFixture = EditWindowFixture<SampleAppFixture>;

}  // namespace orv::test
