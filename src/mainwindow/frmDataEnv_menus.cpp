/*
 * Builds the menus and the two document buttons, and handles the commands that open documents, the
 * memo or the web site, show the About text, or copy and paste. menuItem ties an item to a window
 * method without arguments, while the tutorial pages use lambdas that carry a file name to
 * openDocument. The Admin items start the media walks through the CommandButton handlers. Controls
 * are stored in form_, which must exist first, as must toolsArea for the buttons. Some commands
 * can be reached from two places and share a handler or a document.
 */
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/Documents.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "platform/Ui.h"

namespace orv {

// The Edit, Admin, Tutorial and Help menus, and the User Manual and Memo
// buttons.
void frmDataEnv::buildMenus() {
    // The order of these calls is the order of the menus in the bar. The File menu is not built
    // here, so buildFileMenu has to run earlier for File to stand first.
    buildEditMenu();
    buildAdminMenu();
    buildTutorialMenu();
    buildHelpMenu();
    buildDocumentButtons();
}

// The handler is a pointer to a method of this window; the checked flag that triggered carries is
// dropped. The menu owns the action, and the returned pointer lets callers store it and add a
// shortcut.
QAction* frmDataEnv::menuItem(QMenu* menu, const QString& caption, const char* name, void (frmDataEnv::*handler)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
}

// The menu bar owns the menu. An ampersand in the caption marks the access key, so "&File" opens
// with Alt+F.
QMenu* frmDataEnv::topMenu(const QString& caption, const char* name) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

void frmDataEnv::buildFileMenu() {
    MainControls& c = *form_;
    c.FileMenu = topMenu(QStringLiteral("&File"), "FileMenu");
    c.ExitMenu = menuItem(c.FileMenu, QStringLiteral("E&xit"), "ExitMenu", &frmDataEnv::ExitMenu_Click);
    c.ExitMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void frmDataEnv::buildEditMenu() {
    MainControls& c = *form_;
    c.EditMenu = topMenu(QStringLiteral("&Edit"), "EditMenu");
    c.CopyMenu = menuItem(c.EditMenu, QStringLiteral("Copy"), "CopyMenu", &frmDataEnv::CopyMenu_Click);
    // Qt offers the key to the focused widget first: a line edit that takes Ctrl+C copies by
    // itself, and this item is not triggered. The same holds for Ctrl+V below.
    c.CopyMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    c.Paste = menuItem(c.EditMenu, QStringLiteral("Paste"), "Paste", &frmDataEnv::Paste_Click);
    c.Paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
}

// The administrator's walks over entries without recordings or media.
void frmDataEnv::buildAdminMenu() {
    MainControls& c = *form_;
    c.AdminMenu = topMenu(QStringLiteral("&Admin"), "AdminMenu");
    // Uses c.AdminMenu, so it may be called only after that menu is set. It holds c by reference,
    // which is fine as it is not kept beyond this function.
    auto submenu = [&c](const QString& caption, const char* name) {
        QMenu* m = c.AdminMenu->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // The submenus must exist before the walks table, which copies their pointers.
    c.Audio_Menu = submenu(QStringLiteral("Audio"), "Audio_Menu");
    c.Dialogue_Menu = submenu(QStringLiteral("Dialogue"), "Dialogue_Menu");
    c.MultiMedia_Menu = submenu(QStringLiteral("Multimedia"), "MultiMedia_Menu");
    // One item per language and kind of media, each starting its walk.
    struct WalkItem {
        QMenu* menu;
        // The MainControls member that receives the new action.
        QAction* MainControls::*item;
        const char* caption;
        const char* name;
        // The window method that the item triggers.
        void (frmDataEnv::*walk)();
    };
    // Pair handlers by language, not by counting: Audio runs up from CommandButton2 to 5, but
    // Dialogue runs down from 9 to 6 and Multimedia from 13 to 10. CommandButton9_Click, for one,
    // starts the Ibo dialogue walk.
    const WalkItem walks[] = {
        {c.Audio_Menu, &MainControls::Ibo_no_Audio_Menu, "Igbo with no Audio Data", "Ibo_no_Audio_Menu",
         &frmDataEnv::CommandButton2_Click},
        {c.Audio_Menu, &MainControls::Yoruba_no_Audio_Menu, "Yoruba with no Audio Data", "Yoruba_no_Audio_Menu",
         &frmDataEnv::CommandButton3_Click},
        {c.Audio_Menu, &MainControls::Hausa_no_Audio_Menu, "Hausa with no Audio Data", "Hausa_no_Audio_Menu",
         &frmDataEnv::CommandButton4_Click},
        {c.Audio_Menu, &MainControls::English_no_Audio_Menu, "English with no Audio Data", "English_no_Audio_Menu",
         &frmDataEnv::CommandButton5_Click},
        {c.Dialogue_Menu, &MainControls::Ibo_no_Dialogue_Audio_Menu, "Igbo with no Dialogue Audio Data",
         "Ibo_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton9_Click},
        {c.Dialogue_Menu, &MainControls::Yoruba_no_Dialogue_Audio_Menu, "Yoruba with no Dialogue Audio Data",
         "Yoruba_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton8_Click},
        {c.Dialogue_Menu, &MainControls::Hausa_no_Dialogue_Audio_Menu, "Hausa with no Dialogue Audio Data",
         "Hausa_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton7_Click},
        {c.Dialogue_Menu, &MainControls::English_no_Dialogue_Audio_Menu, "English with no Dialogue Audio Data",
         "English_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton6_Click},
        {c.MultiMedia_Menu, &MainControls::Ibo_no_Multimedia_Data_Menu, "Igbo with no Multimedia Data",
         "Ibo_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton13_Click},
        {c.MultiMedia_Menu, &MainControls::Yoruba_no_Multimedia_Data_Menu, "Yoruba with no Multimedia Data",
         "Yoruba_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton12_Click},
        {c.MultiMedia_Menu, &MainControls::Hausa_no_Multimedia_Data_Menu, "Hausa with no Multimedia Data",
         "Hausa_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton11_Click},
        {c.MultiMedia_Menu, &MainControls::English_no_Multimedia_Data_Menu, "English with no Multimedia Data",
         "English_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton10_Click},
    };
    // The member pointer picks the field to fill, so the first row stores its action in
    // c.Ibo_no_Audio_Menu. Items appear in table order within their submenu.
    for (const WalkItem& w : walks) c.*w.item = menuItem(w.menu, QString::fromLatin1(w.caption), w.name, w.walk);
    c.MemoKey99 = menuItem(c.AdminMenu, QStringLiteral("Memo"), "MemoKey99", &frmDataEnv::MemoKey99_Click);
}

// The tutorial pages of the program folder.
void frmDataEnv::buildTutorialMenu() {
    MainControls& c = *form_;
    c.DALU_Video = topMenu(QStringLiteral("&Video-Tutorials"), "DALU_Video");
    // menuItem cannot serve here because its handlers take no file name. The inner lambda copies
    // the file name, as it runs long after this function has returned; giving this window as
    // context ends the connection when the window is destroyed.
    auto page = [this, &c](const QString& caption, const char* name, const QString& file) {
        QAction* a = c.DALU_Video->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, file] { openDocument(file); });
        return a;
    };
    c.DALU_Searching = page(QStringLiteral("How to Search for Words and Phrases"), "DALU_Searching", mainwindow::kSearching);
    c.DALU_UPDATE = page(QStringLiteral("How to Update existing data translation"), "DALU_UPDATE", mainwindow::kUpdate);
    c.DALU_Add = page(QStringLiteral("How to Add a new word or phrases"), "DALU_Add", mainwindow::kAdd);
    c.DALU_Translation = page(QStringLiteral("How to Translate sentences"), "DALU_Translation", mainwindow::kTranslation);
    c.QUIZ_MODE_TUT = page(QStringLiteral("How to use the QUIZ Mode"), "QUIZ_MODE_TUT", mainwindow::kQuiz);
    c.DALU_Lifestyle =
        page(QStringLiteral("How to use RiziVoziz Idavazorovi Vuduroz"), "DALU_Lifestyle", mainwindow::kLifestyle);
    // Opens the web site instead of a program document, so it goes through menuItem. It shares its
    // handler with the Help menu's link but is an action of its own with its own object name.
    c.Velmorax_website2 = menuItem(c.DALU_Video, QStringLiteral("Link to Velmorax Website for Latest Video Tutorials"),
                                   "Velmorax_website2", &frmDataEnv::Velmorax_website_Click);
}

void frmDataEnv::buildHelpMenu() {
    MainControls& c = *form_;
    c.HelpMenu = topMenu(QStringLiteral("&Help"), "HelpMenu");
    c.Help = menuItem(c.HelpMenu, QStringLiteral("Help"), "Help", &frmDataEnv::Help_Click);
    c.Help->setShortcut(QKeySequence(Qt::Key_F1));
    c.UserManual = menuItem(c.HelpMenu, QStringLiteral("User Manual"), "UserManual", &frmDataEnv::UserManual_Click);
    c.HelpAboutmenu =
        menuItem(c.HelpMenu, QStringLiteral("Help About"), "HelpAboutmenu", &frmDataEnv::HelpAboutmenu_Click);
    c.HelpAboutmenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    c.Velmorax_website = menuItem(c.HelpMenu, QStringLiteral("Link to Velmorax Website to check for updates"),
                                  "Velmorax_website", &frmDataEnv::Velmorax_website_Click);
}

// The User Manual and Memo buttons below the tools.
void frmDataEnv::buildDocumentButtons() {
    MainControls& c = *form_;
    // Made without a parent; toolsArea takes ownership when the row is added at the end.
    auto* row = new QHBoxLayout();
    c.CommandButton1 = new QPushButton(QStringLiteral("User Manual"), this);
    c.CommandButton1->setObjectName(QStringLiteral("CommandButton1"));
    c.CommandButton1->setToolTip(QStringLiteral("Launches the User Manual, a comprehensive guide to using DALU"));
    connect(c.CommandButton1, &QPushButton::clicked, this, &frmDataEnv::CommandButton1_Click);
    c.MemoKey = new QPushButton(QStringLiteral("Memo"), this);
    c.MemoKey->setObjectName(QStringLiteral("MemoKey"));
    c.MemoKey->setToolTip(QStringLiteral("Launches a MEMO file that allows you to record your progress"));
    // The button does what its tool tip promises: the same as the Memo item.
    connect(c.MemoKey, &QPushButton::clicked, this, &frmDataEnv::MemoKey99_Click);
    row->addWidget(c.CommandButton1);
    row->addWidget(c.MemoKey);
    // The stretch takes the spare width, so the buttons stay together at the start of the row.
    row->addStretch(1);
    c.toolsArea->addLayout(row);
}

// The common path for help, manual and tutorial pages. The program folder is read at each call,
// not when the menus are built.
void frmDataEnv::openDocument(const QString& fileName) {
    mainwindow::openProgramDocument(*this, ctx_.programFolder, fileName);
}

// The target is the widget that has the keyboard focus when the command runs, not a fixed field.
// focusWidget() gives null when no widget of the application has the focus, and that null is
// passed on.
void frmDataEnv::CopyMenu_Click() { mainwindow::copySelection(QApplication::focusWidget()); }

void frmDataEnv::Paste_Click() { mainwindow::pasteInto(QApplication::focusWidget()); }

// Serves both the Admin menu's Memo item and the Memo button.
void frmDataEnv::MemoKey99_Click() { mainwindow::openMemo(*this, ctx_.programFolder); }

void frmDataEnv::Help_Click() { openDocument(mainwindow::kHelp); }

void frmDataEnv::UserManual_Click() { openDocument(mainwindow::kUserManual); }

// Opens the same document as UserManual_Click through a separate handler, so a change of manual
// has to be made in both.
void frmDataEnv::CommandButton1_Click() { openDocument(mainwindow::kUserManual); }

void frmDataEnv::HelpAboutmenu_Click() { ui().MsgBox(mainwindow::aboutText(), mb::OKOnly, mainwindow::aboutTitle()); }

void frmDataEnv::Velmorax_website_Click() { mainwindow::openWebSite(); }

}  // namespace orv
