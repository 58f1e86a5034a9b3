/*
 * Builds a pad window from its class's configuration, turns key presses into text and OK into a
 * single commit. The constructor creates just the keys that the set's placements name, then chains
 * the tab order through the same controls. Keys insert into Text1, while OK, clicked or focused by
 * the user, ends in commitOnce, which runs the handed-in commit or, without one, closes the pad.
 * The committed flag is never reset, so one pad object commits at most once.
 */
#include "keyboards/AccentedPad.h"

#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::keyboards {

const QString AccentedPad::kCaption = QStringLiteral("Accented Keyboard");

namespace {

// Qt tries the families in order, so a system without the first one still gets a font from the
// list where it can.
QFont padFont(int points) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial Unicode MS"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

// Focus set by code (OtherFocusReason) or regained when the window is activated does not count, so
// neither of them commits the pad.
bool givenByUser(Qt::FocusReason r) {
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
           r == Qt::ShortcutFocusReason;
}

}  // namespace

AccentedPad::AccentedPad(PadClass pad, Commit commit) : config_(padConfig(pad)), commit_(std::move(commit)) {
    setObjectName(config_.name);
    setWindowTitle(kCaption);
    setModal(false);
    setStyleSheet(QStringLiteral("QDialog { background-color: #ffd6e0; }"));
    const bool full = config_.keys == KeySet::Full;
    resize(full ? 460 : 675, 480);

    auto* col = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(padFont(18));
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ccffcc; }"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would type a tab character and the focus could not leave the box along the
    // pad's order.
    Text1->setTabChangesFocus(true);
    Text1->setToolTip(
        QStringLiteral("Enter words/phrases here, you may use accented characters mixed with normal keyboard entry"));
    Text1->setMinimumHeight(185);
    col->addWidget(Text1);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(full ? 12 : 24);
    // Both buttons must exist before the loop, which only places them where their codes turn up.
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    OKAY = new QPushButton(QStringLiteral("OK"), this);
    OKAY->setObjectName(QStringLiteral("OKAY"));
    for (const KeyPlacement& p : keyPlacements(config_.keys)) {
        QPushButton* b = nullptr;
        if (p.control == kPadCancel) {
            b = Cancel;
        } else if (p.control == kPadOk) {
            b = OKAY;
        } else {
            const AccentedKey& k = accentedKey(p.control);
            b = new QPushButton(k.letters, this);
            b->setObjectName(QStringLiteral("Command1_%1").arg(k.index));
            b->setFont(padFont(14));
            b->setToolTip(k.toolTip);
            b->setMinimumSize(41, 33);
            // Slots of keys outside the set stay null, so the focus order must name no key that
            // the placements lack.
            Command1[size_t(k.index)] = b;
            connect(b, &QPushButton::clicked, this, [this, i = k.index] { Command1_Click(i); });
        }
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one.
        b->setAutoDefault(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(b, p.row, p.column, 1, p.span);
    }
    for (int c = 0; c < 7; ++c) grid->setColumnStretch(c, 1);
    col->addLayout(grid);
    connect(Cancel, &QPushButton::clicked, this, &AccentedPad::Cancel_Click);
    connect(OKAY, &QPushButton::clicked, this, &AccentedPad::OKAY_Click);
    // QPushButton has no signal for gaining focus, so the pad watches the button's events.
    OKAY->installEventFilter(this);

    const auto order = focusOrder(config_.keys);
    // Links each control to the one before it, hence the start at 1; the full set begins Text1 to
    // key 29, then key 29 to OK.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(focusControl(order[i - 1]), focusControl(order[i]));
}

QWidget* AccentedPad::focusControl(int code) const {
    switch (code) {
        case kPadText:
            return Text1;
        case kPadCancel:
            return Cancel;
        case kPadOk:
            return OKAY;
        default:
            // The index is not checked here: the code must be a key number from 0 to 30.
            return Command1[size_t(code)];
    }
}

void AccentedPad::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    focusControl(focusOrder(config_.keys).front())->setFocus(Qt::OtherFocusReason);
}

QString AccentedPad::text() const { return Text1->toPlainText(); }

// The caret stands after the text, ready to add to it.
void AccentedPad::setText(const QString& text) {
    Text1->setPlainText(text);
    Text1->moveCursor(QTextCursor::End);
}

void AccentedPad::Command1_Click(int index) {
    // textCursor() returns a copy, so it is handed back after the insertion to leave the caret
    // behind the new letters.
    QTextCursor c = Text1->textCursor();
    c.insertText(accentedKey(index).letters);
    Text1->setTextCursor(c);
    Text1->setFocus(Qt::OtherFocusReason);
}

// With commitPad as the commit, OK after this leaves the field unchanged, since blank text is not
// written.
void AccentedPad::Cancel_Click() { Text1->clear(); }

void AccentedPad::OKAY_Click() { commitOnce(); }

void AccentedPad::OKAY_GotFocus() { commitOnce(); }

void AccentedPad::commitOnce() {
    if (committed_) return;
    // Set before the commit runs, because one mouse press on OK can arrive twice, first as focus
    // and then as a click.
    committed_ = true;
    if (commit_)
        commit_(*this);
    else
        close();
}

bool AccentedPad::eventFilter(QObject* watched, QEvent* event) {
    // The type test must come before the cast, which is valid for focus events only. The event is
    // passed on, not swallowed.
    if (watched == OKAY && event->type() == QEvent::FocusIn && givenByUser(static_cast<QFocusEvent*>(event)->reason()))
        OKAY_GotFocus();
    return QDialog::eventFilter(watched, event);
}

}  // namespace orv::keyboards
