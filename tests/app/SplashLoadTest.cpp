#include <gtest/gtest.h>

#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "app/Termination.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/frmSplash.h"
#include "platform/Recordset.h"
#include "support/AppFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// The entries are read while the splash window shows; the main window it
// opens lists what reading them on first use lists, in the same order.
class SplashLoadTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        addEntry({{"English", "water"}, {"Yoruba", "<1.1> omi"}});
        addEntry({{"English", "don't go"}, {"Yoruba", "<1.1> má lọ"}});
        addEntry({{"English", "Ábọ̀"}, {"Hausa", "<1.1> maraba"}});
        addEntry({{"English", "apple"}, {"Ibo", "<1.1> apụl"}});
        // Enough rows that the read is still going when the splash opens
        // the main window or the run ends.
        app().data().execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO ENGYOR (English, English_desc) SELECT 'word ' || (20000 - i), "
                           "'#1# meaning ' || i FROM n"));
    }

    QPushButton* splashButton() {
        const QList<QPushButton*> buttons = form<frmSplash>().loaded()->findChildren<QPushButton*>();
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
};

TEST_F(SplashLoadTest, TheMainWindowListsTheEntriesReadWhileTheSplashShowed) {
    const SplashStart splash(app().data(), *processes);
    form<frmSplash>().show();
    ASSERT_NE(splashButton(), nullptr);
    QTest::mouseClick(splashButton(), Qt::LeftButton);
    frmDataEnv* main = form<frmDataEnv>().loaded();
    ASSERT_NE(main, nullptr);
    auto* list = control<QListView>(*main, "DataList1");
    ASSERT_NE(list, nullptr);

    db::Recordset& rs = app().data().rsCommand1();
    EXPECT_EQ(rs.thread(), QThread::currentThread());
    DataEnvironment onUse(app().databasePath());
    db::Recordset& want = onUse.rsCommand1();
    const int english = want.fieldIndex(u"English");
    ASSERT_EQ(list->model()->rowCount(), want.recordCount());
    for (int r = 0; r < want.recordCount(); ++r)
        ASSERT_EQ(list->model()->index(r, 0).data().toString(), want.textAt(r, english)) << "row " << r;

    // The list follows the rows it was built on.
    const QModelIndex water = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, u"water"_qs).value(0);
    ASSERT_TRUE(water.isValid());
    list->setCurrentIndex(water);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(water).center());
    EXPECT_EQ(rs.text(u"English"), u"water");
    EXPECT_EQ(rs.text(u"Yoruba"), u"<1.1> omi");
    ui->verifyDone();
}

// A request to end while the splash window shows ends the run before the
// main window, with the read cut short.
TEST_F(SplashLoadTest, EndingWhileTheSplashShowsEndsTheRead) {
    const SplashStart splash(app().data(), *processes);
    form<frmSplash>().show();
    endOnRequest();
    EXPECT_EQ(processes->quits, 1);
    EXPECT_FALSE(form<frmDataEnv>().isLoaded());
    ctx.reset();
}

}  // namespace
