// The services through which one part of the program reaches windows that
// another provides: with nothing installed every call does nothing, and an
// installed provider gets exactly what was asked.
#include <gtest/gtest.h>

#include <QStringList>

#include "dictionary/WindowServices.h"
#include "support/FakeWindowServices.h"

using namespace orv;
using namespace orv::test;

namespace {

TEST(WindowServicesTest, NothingInstalledDoesNothing) {
    const WindowServices none;
    none.showQuizForm();
    none.openKeyboardPad(QStringLiteral("Keyboard9Y"));
    none.openEntryEditor(EntryEditMode::Delete);
    none.showUpdateForUpdate(UpdateDataRequest{QStringLiteral("fruit")});
    none.showMainYorubaSearch();
    EXPECT_EQ(none.mainSearchBox(), nullptr);
    EXPECT_EQ(none.mainPicture(), nullptr);
    EXPECT_EQ(none.translationPrompts, nullptr);
}

TEST(WindowServicesTest, EachCallReachesItsProvider) {
    QStringList calls;
    FakeQuizWindow quiz([&] { calls << QStringLiteral("quiz"); });
    FakePadOpener pads([&](const QString& pad) { calls << pad; });
    FakeEntryEditor editor;
    editor.onOpen = [&](EntryEditMode mode) { calls << QStringLiteral("open %1").arg(int(mode)); };
    editor.onUpdateData = [&](const UpdateDataRequest& r) { calls << QStringLiteral("update ") + r.catedata; };
    WindowServices services;
    services.quiz = &quiz;
    services.pads = &pads;
    services.entryEditor = &editor;

    services.showQuizForm();
    services.openKeyboardPad(QStringLiteral("Quiz_Form_Key"));
    services.openEntryEditor(EntryEditMode::CopyAdd);
    services.showUpdateForUpdate(UpdateDataRequest{QStringLiteral("fruit")});
    services.showMainYorubaSearch();  // no main window installed: nothing

    EXPECT_EQ(calls, (QStringList{QStringLiteral("quiz"), QStringLiteral("Quiz_Form_Key"),
                                  QStringLiteral("open %1").arg(int(EntryEditMode::CopyAdd)),
                                  QStringLiteral("update fruit")}));
}

}  // namespace
