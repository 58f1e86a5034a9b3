/*
 * Clicks a button whose handler throws a different kind of exception on each of its first three
 * runs, and checks that each ends as an error box and the program goes on. The boxes are scripted
 * before the clicks because they are asked while a click is being delivered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <stdexcept>

#include "platform/AppError.h"
#include "platform/GuardedApplication.h"
#include "support/ScriptedUi.h"

using namespace orv;

namespace {

// A click delivered the way the program's application object delivers every
// event.
void click(QPushButton& b) {
    const QPointF at(b.width() / 2.0, b.height() / 2.0);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A QPushButton emits clicked on the release, so the handler throws inside the second
        // delivery. The buttons argument is the state after the event, hence none held on the
        // release.
        QMouseEvent e(t, at, b.mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // The qualified call bypasses any overriding notify, so the guard under test is the one
        // wrapped around it here.
        deliverGuarded([&] { return qApp->QApplication::notify(&b, &e); });
    }
}

TEST(EventGuardTest, AHandlerThatThrowsIsReportedAndTheProgramGoesOn) {
    test::ScopedScriptedUi ui;
    QPushButton button(QStringLiteral("Go"));
    button.resize(80, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1)
            throw AppError(err::NoCurrentRecord, QStringLiteral("Test"), QStringLiteral("No entry is shown."));
        if (clicks == 2) throw std::runtime_error("the list ran out");
        if (clicks == 3) throw 42;
    });

    // The AppError message and the what() text appear as they stand; a thrown int carries no text,
    // so a general phrase takes their place.
    ui->msg(QStringLiteral("Something went wrong: No entry is shown.\n\nWhat you were doing was stopped; the program "
                           "goes on and your saved data is safe."),
            mb::OK, QStringLiteral("Error"), 48)
        .msg(QStringLiteral("Something went wrong: the list ran out\n\nWhat you were doing was stopped; the program "
                            "goes on and your saved data is safe."),
             mb::OK, QStringLiteral("Error"), 48)
        .msg(QStringLiteral("Something went wrong: an unexpected error occurred.\n\nWhat you were doing was stopped; "
                            "the program goes on and your saved data is safe."),
             mb::OK, QStringLiteral("Error"), 48);
    click(button);
    click(button);
    click(button);
    ui->verifyDone();
    for (const auto& p : ui->asked()) EXPECT_EQ(p.title, u"Error");

    // The same button goes on working, and a handler that succeeds asks nothing.
    click(button);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(ui->asked().size(), 3u);
}

}  // namespace
