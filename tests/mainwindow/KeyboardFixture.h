#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "dictionary/WindowServices.h"
#include "keyboards/AccentedPad.h"
#include "keyboards/KeyboardPads.h"
#include "platform/WindowSlot.h"
#include "mainwindow/SearchFixture.h"
#include "support/Controls.h"

namespace orv::test {

using keyboards::AccentedPad;
using keyboards::PadClass;

inline AccentedPad* loadedPad(PadClass pad) { return keyboards::padSlot(pad).loaded(); }

// A pad's controls by their names: the text box, Cancel, OK and the key
// `index` ("Command1_<index>"), which is nullptr where the pad's set lacks it.
inline QPlainTextEdit* padText(AccentedPad& p) { return control<QPlainTextEdit>(p, "Text1"); }
inline QPushButton* padCancel(AccentedPad& p) { return control<QPushButton>(p, "Cancel"); }
inline QPushButton* padOk(AccentedPad& p) { return control<QPushButton>(p, "OKAY"); }
inline QPushButton* padKey(AccentedPad& p, int index) {
    return p.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(index));
}

// The code points of a text, for messages that show what a key typed.
inline std::vector<char32_t> codePoints(const QString& s) {
    std::vector<char32_t> out;
    for (char32_t c : s.toUcs4()) out.push_back(c);
    return out;
}

// Focus that the user gives a control (a click into it).
inline void userFocus(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// Makes `w`'s window the active one, so that focus moves send their events.
inline bool activate(QWidget* w) {
    w->window()->show();
    w->window()->activateWindow();
    return QTest::qWaitForWindowActive(w->window());
}

// Stands in for the maintenance window: a window named "Update" with the
// fields its pads serve and its English "K" button.
class MaintenanceStandIn : public QDialog {
public:
    MaintenanceStandIn() {
        setObjectName(QStringLiteral("Update"));
        auto* col = new QVBoxLayout(this);
        for (const char* name : {"txtYoruba", "txtIbo", "txtHausa", "txtMylang", "English_dummy", "txtEnglish"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            col->addWidget(e);
        }
        desc = new QPlainTextEdit(this);
        desc->setObjectName(QStringLiteral("txtEnglish_desc"));
        col->addWidget(desc);
        Command7 = new QPushButton(QStringLiteral("K"), this);
        Command7->setObjectName(QStringLiteral("Command7"));
        col->addWidget(Command7);
    }
    QLineEdit* field(const char* name) { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

    QPlainTextEdit* desc = nullptr;
    QPushButton* Command7 = nullptr;
};

// The main window over the search fixture's entries, with the keyboard and
// quiz openers installed as the program installs them.
class KeyboardFixture : public SearchFixture {
protected:
    void SetUp() override {
        SearchFixture::SetUp();
        keyboards::installKeyboardServices(app().services(), app().state<MainState>(), app().state<MainState>());
    }

    // A modal showing of window class W: `act` drives it.
    template <typename W>
    void onModal(const QString& className, std::function<void(W&)> act) {
        ui->modal(className, [act](QDialog& d) {
            auto* w = qobject_cast<W*>(&d);
            EXPECT_NE(w, nullptr);
            if (w) act(*w);
            return 0;
        });
    }
    void onPad(std::function<void(AccentedPad&)> act) { onModal<AccentedPad>(QStringLiteral("AccentedPad"), act); }
};

}  // namespace orv::test
