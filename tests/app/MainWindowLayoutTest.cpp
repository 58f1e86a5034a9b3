// The main window fits: at its opening size and maximised on a 1366x768
// screen every control the user works with is on screen, whole, apart from
// the others, and no smaller than it needs, without any scrolling.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QStringList>

#include "mainwindow/frmDataEnv.h"
#include "support/AppFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// A maximised window on a 1366x768 screen, after a panel of 40 pixels and a
// title bar of 30.
const QSize kMaximisedOn1366x768(1366, 768 - 40 - 30);

bool isControl(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(u"qt_") && !qobject_cast<const QMenu*>(w) &&
           !qobject_cast<const QMenuBar*>(w);
}

// What the window shows of `w`: its rectangle in window coordinates, clipped
// by every widget it lies in.
QRect shownPart(const QWidget* w, const QWidget* window) {
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        shown &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
    return shown;
}

// What a control needs so that nothing of it is cut: a button its text and
// picture, at the height of a button; any other control its minimum size.
QSize need(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !qobject_cast<const QCheckBox*>(w)) {
        int width = b->fontMetrics().horizontalAdvance(b->text()) + 8;
        if (!b->icon().isNull()) width += b->iconSize().width();
        return {width, b->sizeHint().height()};
    }
    if (qobject_cast<const QCheckBox*>(w)) return w->sizeHint();
    return w->minimumSizeHint();
}

// Every fault of the window's layout at its present size, one line each.
QStringList layoutFaults(frmDataEnv& window) {
    QStringList faults;
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        // The neutral media button lies outside the window by design: it only
        // takes the focus after a media button's action.
        if (isControl(w) && w->isVisible() && w != static_cast<QWidget*>(control<QRadioButton>(window, "Option4")))
            controls << w;
    const QString size = QStringLiteral(" at %1x%2").arg(window.width()).arg(window.height());
    for (QWidget* w : controls) {
        const QRect full(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (shownPart(w, &window) != full) faults << w->objectName() + QStringLiteral(" is not wholly shown") + size;
        if (w->width() < need(w).width() || w->height() < need(w).height())
            faults << w->objectName() + QStringLiteral(" is cut below its size") + size;
        if (qobject_cast<QLineEdit*>(w) && w->height() < w->sizeHint().height())
            faults << w->objectName() + QStringLiteral(" is lower than a line") + size;
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (QRect(a->mapTo(&window, QPoint(0, 0)), a->size())
                    .intersects(QRect(b->mapTo(&window, QPoint(0, 0)), b->size())))
                faults << a->objectName() + QStringLiteral(" overlaps ") + b->objectName() + size;
        }
    return faults;
}

void expectNoFaults(const QStringList& faults) { EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString(); }

void layOut(frmDataEnv& window, QSize size) {
    window.resize(size);
    // Layouts take their geometry from posted layout requests.
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

class MainWindowLayoutTest : public SampleAppFixture {
protected:
    frmDataEnv& open() {
        form<frmDataEnv>().show();
        frmDataEnv* w = form<frmDataEnv>().loaded();
        EXPECT_NE(w, nullptr);
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
        return *w;
    }
};

TEST_F(MainWindowLayoutTest, EveryControlFitsAtTheOpeningSizeAndMaximisedOnALaptop) {
    frmDataEnv& window = open();
    // The window opens small enough for a 1366x768 screen.
    EXPECT_LE(window.width(), kMaximisedOn1366x768.width());
    EXPECT_LE(window.height(), kMaximisedOn1366x768.height());
    expectNoFaults(layoutFaults(window));
    // The controls that matter most in use are among those checked.
    const QWidget* const inUse[] = {control<QPushButton>(window, "Command1"),  control<QPushButton>(window, "Command2"),
                                    control<QPushButton>(window, "Command29"), control<QPushButton>(window, "Command7"),
                                    control<QLineEdit>(window, "txtEnglish"),  control<QLineEdit>(window, "Text1"),
                                    control<QLineEdit>(window, "Text2"),       control<QPushButton>(window, "Command4"),
                                    control<QPushButton>(window, "Command31"), control<QToolButton>(window, "Option9")};
    for (const QWidget* w : inUse)
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();

    layOut(window, kMaximisedOn1366x768);
    expectNoFaults(layoutFaults(window));
}

// A larger font makes the controls larger; the window opens large enough for
// them and lays them out again without cutting any.
TEST_F(MainWindowLayoutTest, ALargerFontIsGivenRoom) {
    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 1.25);
    QApplication::setFont(larger);
    frmDataEnv& window = open();
    const QStringList opened = layoutFaults(window);
    layOut(window, kMaximisedOn1366x768);
    const QStringList maximised = layoutFaults(window);
    QApplication::setFont(before);
    expectNoFaults(opened);
    expectNoFaults(maximised);
}

}  // namespace
