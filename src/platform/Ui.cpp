#include "platform/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include "platform/AppError.h"

namespace orv {

namespace {
std::unique_ptr<Ui>& slot() {
    static std::unique_ptr<Ui> s;
    return s;
}
}  // namespace

Ui& Ui::current() {
    auto& s = slot();
    if (!s) s = std::make_unique<QtUi>();
    return *s;
}

std::unique_ptr<Ui> Ui::install(std::unique_ptr<Ui> ui) {
    auto old = std::move(slot());
    slot() = std::move(ui);
    return old;
}

QString applicationTitle() { return QStringLiteral("Orvanti Tutor and Translator"); }

void reportError(const AppError& e) { reportError(ui(), e); }

void reportError(Ui& to, const AppError& e) {
    to.MsgBox(e.source() + QStringLiteral("-->") + e.description(), mb::OKOnly, QStringLiteral("Error"));
}

void reportErrorLong(const AppError& e) { reportErrorLong(ui(), e); }

void reportErrorLong(Ui& to, const AppError& e) {
    to.MsgBox(e.source() + QStringLiteral("-->") + QString::number(e.number()) + QStringLiteral(" Error Desc ") +
                  e.description(),
              mb::OKOnly, QStringLiteral("Error Message"));
}

// ---- QtUi -------------------------------------------------------------------

int QtUi::MsgBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(prompt);
    switch (style & 0x70) {
        case mb::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case mb::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case mb::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case mb::Information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    switch (style & 0x7) {
        case mb::OKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case mb::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case mb::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
    }
    // A busy pointer must not hide the question.
    const bool wasBusy = busyShown_;
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    switch (r) {
        case QMessageBox::Yes:
            return mb::Yes;
        case QMessageBox::No:
            return mb::No;
        case QMessageBox::Cancel:
            return mb::Cancel;
        default:
            return mb::OK;
    }
}

QString QtUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? applicationTitle() : title,
                                            prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? t : QString();
}

FileChoice QtUi::ShowOpen(const QString& title, const QString& filter) {
    const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
    if (f.isEmpty()) return {};
    return {f, QFileInfo(f).fileName()};
}

int QtUi::showModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}

void QtUi::setBusyPointer(bool busy) {
    if (busy == busyShown_) return;
    busyShown_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---- BusyCounter --------------------------------------------------------------

void BusyCounter::Hourglass(bool display) {
    count_ += display ? 1 : -1;
    ui().setBusyPointer(count_ > 0);
}

}  // namespace orv

namespace orv {

QtUi::QtUi() = default;
QtUi::~QtUi() = default;

// A window of its own with a bar, shown only when the work lasts more than a
// moment; it goes when the work is done.
void QtUi::progress(const QString& label, qint64 done, qint64 total) {
    if (done >= total) {
        progress_.reset();
        return;
    }
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(label, QString(), 0, 1000);
        progress_->setWindowTitle(applicationTitle());
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setLabelText(label);
    progress_->setValue(total > 0 ? int(done * 1000 / total) : 0);
}

}  // namespace orv
