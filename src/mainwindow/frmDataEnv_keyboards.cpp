/*
 * Builds the group of "K" buttons with the quiz switch, and keeps track of the field a pad should
 * serve. An event filter on Text3 and Text1 records the last one entered as a pair of strings in
 * MainState. A "K" click passes openPad nothing but the pad's class, so the choice of field
 * travels through that shared state and not as an argument.
 */
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "keyboards/KeyboardPads.h"
#include "keyboards/Quiz.h"

namespace orv {

namespace {

using keyboards::PadClass;

}  // namespace

// Remembers which of the search box and the translation field the user
// worked in last, for the "K" buttons and their pads. Focus that comes back
// with the window's activation or after a popup does not count.
class frmDataEnv::FieldFlags : public QObject {
public:
    // The window is the parent and deletes the filter, so the plain new in buildKeyboardControls
    // needs no matching delete.
    explicit FieldFlags(frmDataEnv& w) : QObject(&w), w_(w) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // The cast holds because Qt delivers FocusIn as a QFocusEvent.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
                MainState& v = w_.vars();
                // Each branch sets one string and empties the other, so the two never both name a
                // field. Tabbing from Text3 to Text1, for example, empties key_search and sets
                // key_translation. Focus moving on to a "K" button changes neither, since the
                // filter sits on the two fields alone.
                if (o == w_.form_->Text3) {
                    v.key_translation.clear();
                    v.key_search = QStringLiteral("SEARCH_FIELD_IN_USE");
                } else if (o == w_.form_->Text1) {
                    v.key_translation = QStringLiteral("TRANSLATION_FIELD_IN_USE");
                    v.key_search.clear();
                }
            }
        }
        // False lets the event go on to the field; true would swallow it, and the field would miss
        // its own focus handling.
        return false;
    }

private:
    frmDataEnv& w_;
};

namespace {

QPushButton* keyButton(QWidget* parent, const char* name, const QString& tip) {
    auto* b = new QPushButton(QStringLiteral("K"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setMaximumWidth(32);
    return b;
}

}  // namespace

// The five "K" buttons under the search box and the quiz switch.
void frmDataEnv::buildKeyboardControls() {
    auto* box = new QGroupBox(QStringLiteral("Accented keyboards"), this);
    auto* row = new QHBoxLayout(box);
    const QString tip = QStringLiteral("This will launch keyboard with character accent");
    form_->Command13 = keyButton(box, "Command13", tip + QStringLiteral(" for Yoruba language"));
    form_->Command16 = keyButton(box, "Command16", tip + QStringLiteral(" for Ibo language"));
    form_->Command17 = keyButton(box, "Command17", tip + QStringLiteral(" for Hausa language"));
    form_->Command18 = keyButton(box, "Command18", tip);
    form_->Command19 = keyButton(box, "Command19", tip + QStringLiteral(" for English language"));
    // The table copies the button pointers, so it has to come after the keyButton calls that set
    // them.
    const struct {
        const char* caption;
        QPushButton* button;
        void (frmDataEnv::*handler)();
    } keys[] = {{"Yoruba", form_->Command13, &frmDataEnv::Command13_Click},
                {"Igbo", form_->Command16, &frmDataEnv::Command16_Click},
                {"Hausa", form_->Command17, &frmDataEnv::Command17_Click},
                {"Other Lang", form_->Command18, &frmDataEnv::Command18_Click},
                {"English", form_->Command19, &frmDataEnv::Command19_Click}};
    for (const auto& k : keys) {
        row->addWidget(new QLabel(QString::fromLatin1(k.caption), box));
        row->addWidget(k.button);
        connect(k.button, &QPushButton::clicked, this, k.handler);
    }
    row->addStretch(1);
    form_->Command31 = new QPushButton(QStringLiteral("Quiz Mode"), box);
    form_->Command31->setObjectName(QStringLiteral("Command31"));
    form_->Command31->setToolTip(
        QStringLiteral("Put the system in quiz mode and then perform a search and be quized on the translation."));
    connect(form_->Command31, &QPushButton::clicked, this, &frmDataEnv::Command31_Click);
    row->addWidget(form_->Command31);
    form_->searchArea->addWidget(box);

    // One filter serves both fields and tells them apart by the object it is called for. Text3 and
    // Text1 must already have been created here.
    auto* flags = new FieldFlags(*this);
    form_->Text3->installEventFilter(flags);
    form_->Text1->installEventFilter(flags);
}

void frmDataEnv::Command13_Click() { keyboards::openPad(PadClass::Keyboard9Yb); }
void frmDataEnv::Command16_Click() { keyboards::openPad(PadClass::Keyboard9Ib); }
void frmDataEnv::Command17_Click() { keyboards::openPad(PadClass::Keyboard9Hb); }
void frmDataEnv::Command18_Click() { keyboards::openPad(PadClass::Keyboard9Ob); }
void frmDataEnv::Command19_Click() { keyboards::openPad(PadClass::Keyboard9Eb); }

// The Quiz object lasts for this one statement, so the mode has to be kept outside it.
void frmDataEnv::Command31_Click() { keyboards::Quiz(vars(), ui()).switchMode(); }

}  // namespace orv
