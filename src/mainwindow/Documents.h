#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orv {

class FormRoutines;

// The documents of the program folder that the main window's menus open:
// the help document, the user manual, the six tutorial pages, the user's
// memo and the maker's web site. They are opened with the desktop's default
// handler (never run as scripts).
namespace mainwindow {

inline const QString kHelp = QStringLiteral("help.html");
inline const QString kUserManual = QStringLiteral("User_Manual.html");
inline const QString kMemo = QStringLiteral("Memo of activities.doc");
inline const QString kSearching = QStringLiteral("DALU_Searching.html");
inline const QString kUpdate = QStringLiteral("DALU_UPDATE.html");
inline const QString kAdd = QStringLiteral("DALU_ADD.html");
inline const QString kTranslation = QStringLiteral("DALU_TRANSLATION.html");
inline const QString kQuiz = QStringLiteral("DALU Tellora QUIZ DATA7.html");
inline const QString kLifestyle = QStringLiteral("DALU_LIFESTYLE.html");

// The six tutorial pages in menu order.
QStringList tutorialPages();

// Opens `fileName` of the program folder `folder` through the window's SEx
// (the full path in double quotes, the program folder as working folder,
// "open").
// A document that is missing or that no program opens is told to the user.
// Returns SEx's result (above 32 on success).
long openProgramDocument(FormRoutines& window, const QString& folder, const QString& fileName);

// The memo: "Memo of activities.doc" of `folder` is created empty when
// missing (an existing one is left as it is) and opened. A folder that
// cannot be written is told to the user.
long openMemo(FormRoutines& window, const QString& folder);

// Opens the maker's web site (the Web_Site_Host setting) in the browser;
// tells the user when no address is set. True when the browser was asked.
bool openWebSite();

// The Help About message and its title.
QString aboutTitle();
QString aboutText();

// Edit menu: the focused control's selected text goes to the clipboard, or
// the clipboard's text replaces it (inserted at the caret when nothing is
// selected). Controls without editable text are left alone.
void copySelection(QWidget* focus);
void pasteInto(QWidget* focus);

}  // namespace mainwindow
}  // namespace orv
