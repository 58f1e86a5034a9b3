/*
 * Opens the program folder's documents and the web site, supplies the About text, and moves text
 * between the clipboard and the focused control. openMemo makes sure its file exists and then goes
 * through openProgramDocument, which tells the user of most failures and still returns the result
 * code. Copy and paste treat an editable combo box as its inner line edit.
 */
#include "mainwindow/Documents.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "dictionary/AppContext.h"
#include "dictionary/Forms.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

namespace orv::mainwindow {

QStringList tutorialPages() { return {kSearching, kUpdate, kAdd, kTranslation, kQuiz, kLifestyle}; }

long openProgramDocument(FormRoutines& window, const QString& folder, const QString& fileName) {
    const QString file = QLatin1Char('"') + folder + QLatin1Char('\\') + fileName + QLatin1Char('"');
    const long rc = window.SEx(file, folder, QStringLiteral("open"));
    // Codes 2 and 3 stand for a missing file or path. Of the other results up to 32, code 5 gets
    // no message here and reaches the caller only as the return value.
    if (rc == 2 || rc == 3) {
        ui().MsgBox(
            QStringLiteral("The document \"%1\" was not found in the program folder \"%2\".").arg(fileName, folder),
            mb::Exclamation);
    } else if (rc <= 32 && rc != 5) {
        ui().MsgBox(QStringLiteral("The document \"%1\" could not be opened: no program on this computer opens it.")
                        .arg(fileName),
                    mb::Exclamation);
    }
    return rc;
}

long openMemo(FormRoutines& window, const QString& folder) {
    const QString path = folder + QLatin1Char('/') + kMemo;
    QFile memo(path);
    // Append creates a missing file yet keeps the contents of an existing one; WriteOnly alone
    // would empty the memo.
    if (!memo.open(QIODevice::Append)) {
        ui().MsgBox(QStringLiteral("The memo document \"%1\" cannot be created in the program folder: %2")
                        .arg(kMemo, memo.errorString()),
                    mb::Exclamation);
        return 5;
    }
    // Closed first, so that this program no longer holds the memo when another one opens it.
    memo.close();
    return openProgramDocument(window, folder, kMemo);
}

bool openWebSite() {
    const QString host = app().settings().Web_Site_Host.trimmed();
    if (host.isEmpty()) {
        ui().MsgBox(QStringLiteral("The web site's address is not set. Add Web_Site_Host to the settings file \"%1\".")
                        .arg(Settings::defaultPath()),
                    mb::Exclamation);
        return false;
    }
    const QString url = host.contains(QStringLiteral("://")) ? host : QStringLiteral("https://") + host;
    if (!app().shell().openUrl(url)) {
        ui().MsgBox(QStringLiteral("The web site \"%1\" could not be opened in the browser.").arg(url),
                    mb::Exclamation);
        return false;
    }
    return true;
}

QString aboutTitle() {
    return QStringLiteral("Orvanti Tutor and Translator (DALU - TELLORA) + Rizivoziz Idavazorovi Vuduroz");
}

QString aboutText() {
    // Without an AppContext there are no settings to read, so the text is then made without the
    // bracketed address.
    const QString host = AppContext::exists() ? app().settings().Web_Site_Host.trimmed() : QString();
    return QStringLiteral(
               "Press F1 to display detailed help file. For quick help information, move your mouse slowly "
               "over any field to display relevant help information.\n\n"
               "Orvanti Tutor and Translator (DALU - TELLORA) with Rizivoziz Idavazorovi Vuduroz is a "
               "dictionary, translator and tutor for English, Yoruba, Igbo and Hausa, made by Velmorax. "
               "Tutorial videos and updates are on the Velmorax web site%1. Many thanks to everyone who "
               "contributed words, translations, recordings and corrections to this application.")
        .arg(host.isEmpty() ? QString() : QStringLiteral(" (") + host + QLatin1Char(')'));
}

namespace {

QLineEdit* lineEditOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    // A combo box that only offers its list yields null and, matching no other branch in the
    // callers, is left alone.
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable() ? c->lineEdit() : nullptr;
    return nullptr;
}

}  // namespace

void copySelection(QWidget* focus) {
    if (!focus) return;
    QString text;
    if (QLineEdit* e = lineEditOf(focus)) {
        // Text in a masked field, such as a password, must not reach the clipboard.
        if (e->echoMode() != QLineEdit::Normal) return;
        text = e->selectedText();
    } else if (auto* t = qobject_cast<QTextEdit*>(focus)) {
        text = t->textCursor().selectedText();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(focus)) {
        text = p->textCursor().selectedText();
    }
    // With nothing selected the clipboard keeps what it held.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void pasteInto(QWidget* focus) {
    if (!focus) return;
    const QString text = QApplication::clipboard()->text();
    if (QLineEdit* e = lineEditOf(focus)) {
        // insert() would change even a read-only field, since that flag stops only the user's own
        // editing; hence the explicit test.
        if (!e->isReadOnly() && e->isEnabled()) e->insert(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(focus)) {
        if (!t->isReadOnly()) t->insertPlainText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(focus)) {
        if (!p->isReadOnly()) p->insertPlainText(text);
    }
}

}  // namespace orv::mainwindow
