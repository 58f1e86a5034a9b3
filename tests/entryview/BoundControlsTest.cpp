// The controls the entry windows share: text boxes bound to the entry
// recordset, the entry list following its current row, and the availability
// boxes following their model. Driven without a program context.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QWidget>

#include "dictionary/Availability.h"
#include "dictionary/EntryListModel.h"
#include "entryview/AvailabilityBoxes.h"
#include "entryview/BoundBoxes.h"
#include "platform/Recordset.h"
#include "support/TempDictionary.h"

using namespace orv;
using namespace orv::test;

namespace {

struct Entries {
    Entries() {
        EXPECT_TRUE(dict.ok());
        dict.addEntry({{"English", "apple"}, {"Yoruba", "apu"}, {"English_desc", "#1# a fruit"}});
        dict.addEntry({{"English", "child"}, {"Yoruba", QVariant()}, {"English_desc", QVariant()}});
        rs = dict.openEntries();
    }
    TempDictionary dict;
    std::unique_ptr<db::Recordset> rs;
};

TEST(BoundBoxesTest, EveryBoxShowsItsColumnOfTheCurrentRowOrNothing) {
    Entries e;
    QWidget window;
    auto* english = new QLineEdit(&window);
    auto* yoruba = new QLineEdit(&window);
    auto* desc = new QPlainTextEdit(&window);
    auto* boxes = new entryview::BoundBoxes(*e.rs, &window);
    boxes->add(english, QStringLiteral("English"));
    boxes->add(yoruba, QStringLiteral("Yoruba"));
    boxes->add(desc, QStringLiteral("English_desc"));
    e.rs->MoveFirst();
    boxes->bind();
    EXPECT_EQ(english->text(), u"apple");
    EXPECT_EQ(yoruba->text(), u"apu");
    EXPECT_EQ(desc->toPlainText(), u"#1# a fruit");

    e.rs->MoveNext();  // Null columns read as empty
    EXPECT_EQ(english->text(), u"child");
    EXPECT_EQ(yoruba->text(), u"");
    EXPECT_EQ(desc->toPlainText(), u"");

    e.rs->MoveNext();  // past the last row: nothing is current
    EXPECT_EQ(english->text(), u"");

    yoruba->setText(QStringLiteral("typed"));  // never written to the row
    e.rs->MoveFirst();
    EXPECT_EQ(yoruba->text(), u"apu");
    EXPECT_FALSE(e.rs->editPending());
}

TEST(BoundBoxesTest, TheListSelectsTheCurrentRowAfterEveryMove) {
    Entries e;
    QListView list;
    list.setModel(new EntryListModel(*e.rs, QStringLiteral("English"), &list));
    e.rs->MoveFirst();
    entryview::followCurrentRow(&list, *e.rs);
    EXPECT_FALSE(list.currentIndex().isValid());  // following starts with the next move
    entryview::selectCurrentRow(&list, *e.rs);
    EXPECT_EQ(list.currentIndex().row(), 0);
    e.rs->MoveNext();
    EXPECT_EQ(list.currentIndex().data().toString(), u"child");
    e.rs->moveTo(-1);  // before the first row: the selection stays
    EXPECT_EQ(list.currentIndex().row(), 1);
}

TEST(AvailabilityBoxesTest, TwelveNamedBoxesEachFollowingItsOwnNumber) {
    AvailabilityModel model;
    model.set(7, true);  // what the model held before is not shown until it changes
    QWidget window;
    QCheckBox* boxes[16] = {};
    QList<int> placed;
    entryview::makeAvailabilityBoxes(&window, boxes, model, [&](Lang lang, MediaKind kind, QCheckBox* box) {
        EXPECT_EQ(box, boxes[AvailabilityModel::boxNumber(lang, kind)]);
        placed << AvailabilityModel::boxNumber(lang, kind);
    });
    EXPECT_EQ(placed, (QList<int>{1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    for (int n : {0, 4, 5, 6}) EXPECT_EQ(boxes[n], nullptr) << n;
    for (int n : AvailabilityModel::boxes()) {
        ASSERT_NE(boxes[n], nullptr) << n;
        EXPECT_EQ(boxes[n]->objectName(), QStringLiteral("CheckBox%1").arg(n));
        EXPECT_EQ(boxes[n]->toolTip(), AvailabilityModel::toolTip(n));
        EXPECT_FALSE(boxes[n]->isChecked());
        EXPECT_TRUE(boxes[n]->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(boxes[n]->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(boxes[14]->toolTip(), u"Indicates Availability of Dialogue audio File for Hausa");

    model.set(12, true);
    for (int n : AvailabilityModel::boxes()) EXPECT_EQ(boxes[n]->isChecked(), n == 12) << n;
    model.clearAll();
    EXPECT_FALSE(boxes[12]->isChecked());
}

}  // namespace
