#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/Documents.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/Ui.h"

namespace orv {

// The Edit, Admin, Tutorial and Help menus, and the User Manual and Memo
// buttons.
void frmDataEnv::buildMenus() {
    auto act = [this](QMenu* menu, const QString& caption, const char* name, auto handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    EditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    CopyMenu = act(EditMenu, QStringLiteral("Copy"), "CopyMenu", &frmDataEnv::CopyMenu_Click);
    CopyMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste = act(EditMenu, QStringLiteral("Paste"), "Paste", &frmDataEnv::Paste_Click);
    Paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    // The administrator's walks over entries without recordings or media.
    AdminMenu = menuBar()->addMenu(QStringLiteral("&Admin"));
    AdminMenu->setObjectName(QStringLiteral("AdminMenu"));
    Audio_Menu = AdminMenu->addMenu(QStringLiteral("Audio"));
    Audio_Menu->setObjectName(QStringLiteral("Audio_Menu"));
    Dialogue_Menu = AdminMenu->addMenu(QStringLiteral("Dialogue"));
    Dialogue_Menu->setObjectName(QStringLiteral("Dialogue_Menu"));
    MultiMedia_Menu = AdminMenu->addMenu(QStringLiteral("Multimedia"));
    MultiMedia_Menu->setObjectName(QStringLiteral("MultiMedia_Menu"));
    // One item per language and kind of media, each starting its walk.
    struct WalkItem {
        QMenu* menu;
        QAction* frmDataEnv::*item;
        const char* caption;
        const char* name;
        void (frmDataEnv::*walk)();
    };
    const WalkItem walks[] = {
        {Audio_Menu, &frmDataEnv::Ibo_no_Audio_Menu, "Igbo with no Audio Data", "Ibo_no_Audio_Menu",
         &frmDataEnv::CommandButton2_Click},
        {Audio_Menu, &frmDataEnv::Yoruba_no_Audio_Menu, "Yoruba with no Audio Data", "Yoruba_no_Audio_Menu",
         &frmDataEnv::CommandButton3_Click},
        {Audio_Menu, &frmDataEnv::Hausa_no_Audio_Menu, "Hausa with no Audio Data", "Hausa_no_Audio_Menu",
         &frmDataEnv::CommandButton4_Click},
        {Audio_Menu, &frmDataEnv::English_no_Audio_Menu, "English with no Audio Data", "English_no_Audio_Menu",
         &frmDataEnv::CommandButton5_Click},
        {Dialogue_Menu, &frmDataEnv::Ibo_no_Dialogue_Audio_Menu, "Igbo with no Dialogue Audio Data",
         "Ibo_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton9_Click},
        {Dialogue_Menu, &frmDataEnv::Yoruba_no_Dialogue_Audio_Menu, "Yoruba with no Dialogue Audio Data",
         "Yoruba_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton8_Click},
        {Dialogue_Menu, &frmDataEnv::Hausa_no_Dialogue_Audio_Menu, "Hausa with no Dialogue Audio Data",
         "Hausa_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton7_Click},
        {Dialogue_Menu, &frmDataEnv::English_no_Dialogue_Audio_Menu, "English with no Dialogue Audio Data",
         "English_no_Dialogue_Audio_Menu", &frmDataEnv::CommandButton6_Click},
        {MultiMedia_Menu, &frmDataEnv::Ibo_no_Multimedia_Data_Menu, "Igbo with no Multimedia Data",
         "Ibo_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton13_Click},
        {MultiMedia_Menu, &frmDataEnv::Yoruba_no_Multimedia_Data_Menu, "Yoruba with no Multimedia Data",
         "Yoruba_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton12_Click},
        {MultiMedia_Menu, &frmDataEnv::Hausa_no_Multimedia_Data_Menu, "Hausa with no Multimedia Data",
         "Hausa_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton11_Click},
        {MultiMedia_Menu, &frmDataEnv::English_no_Multimedia_Data_Menu, "English with no Multimedia Data",
         "English_no_Multimedia_Data_Menu", &frmDataEnv::CommandButton10_Click},
    };
    for (const WalkItem& w : walks) this->*w.item = act(w.menu, QString::fromLatin1(w.caption), w.name, w.walk);
    MemoKey99 = act(AdminMenu, QStringLiteral("Memo"), "MemoKey99", &frmDataEnv::MemoKey99_Click);

    DALU_Video = menuBar()->addMenu(QStringLiteral("&Video-Tutorials"));
    DALU_Video->setObjectName(QStringLiteral("DALU_Video"));
    auto page = [this](const QString& caption, const char* name, const QString& file) {
        QAction* a = DALU_Video->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, file] { openDocument(file); });
        return a;
    };
    DALU_Searching = page(QStringLiteral("How to Search for Words and Phrases"), "DALU_Searching", docs::kSearching);
    DALU_UPDATE = page(QStringLiteral("How to Update existing data translation"), "DALU_UPDATE", docs::kUpdate);
    DALU_Add = page(QStringLiteral("How to Add a new word or phrases"), "DALU_Add", docs::kAdd);
    DALU_Translation = page(QStringLiteral("How to Translate sentences"), "DALU_Translation", docs::kTranslation);
    QUIZ_MODE_TUT = page(QStringLiteral("How to use the QUIZ Mode"), "QUIZ_MODE_TUT", docs::kQuiz);
    DALU_Lifestyle =
        page(QStringLiteral("How to use RiziVoziz Idavazorovi Vuduroz"), "DALU_Lifestyle", docs::kLifestyle);
    Velmorax_website2 = act(DALU_Video, QStringLiteral("Link to Velmorax Website for Latest Video Tutorials"),
                            "Velmorax_website2", &frmDataEnv::Velmorax_website_Click);

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    Help = act(HelpMenu, QStringLiteral("Help"), "Help", &frmDataEnv::Help_Click);
    Help->setShortcut(QKeySequence(Qt::Key_F1));
    UserManual = act(HelpMenu, QStringLiteral("User Manual"), "UserManual", &frmDataEnv::UserManual_Click);
    HelpAboutmenu = act(HelpMenu, QStringLiteral("Help About"), "HelpAboutmenu", &frmDataEnv::HelpAboutmenu_Click);
    HelpAboutmenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    Velmorax_website = act(HelpMenu, QStringLiteral("Link to Velmorax Website to check for updates"),
                           "Velmorax_website", &frmDataEnv::Velmorax_website_Click);

    auto* row = new QHBoxLayout();
    CommandButton1 = new QPushButton(QStringLiteral("User Manual"), this);
    CommandButton1->setObjectName(QStringLiteral("CommandButton1"));
    CommandButton1->setToolTip(QStringLiteral("Launches the User Manual, a comprehensive guide to using DALU"));
    connect(CommandButton1, &QPushButton::clicked, this, &frmDataEnv::CommandButton1_Click);
    MemoKey = new QPushButton(QStringLiteral("Memo"), this);
    MemoKey->setObjectName(QStringLiteral("MemoKey"));
    MemoKey->setToolTip(QStringLiteral("Launches a MEMO file that allows you to record your progress"));
    // The button does what its tool tip promises: the same as the Memo item.
    connect(MemoKey, &QPushButton::clicked, this, &frmDataEnv::MemoKey99_Click);
    row->addWidget(CommandButton1);
    row->addWidget(MemoKey);
    row->addStretch(1);
    toolsArea->addLayout(row);
}

void frmDataEnv::openDocument(const QString& fileName) { docs::openProgramDocument(*this, fileName); }

void frmDataEnv::CopyMenu_Click() { docs::copySelection(QApplication::focusWidget()); }

void frmDataEnv::Paste_Click() { docs::pasteInto(QApplication::focusWidget()); }

void frmDataEnv::MemoKey99_Click() { docs::openMemo(*this); }

void frmDataEnv::Help_Click() { openDocument(docs::kHelp); }

void frmDataEnv::UserManual_Click() { openDocument(docs::kUserManual); }

void frmDataEnv::CommandButton1_Click() { openDocument(docs::kUserManual); }

void frmDataEnv::HelpAboutmenu_Click() { ui().MsgBox(docs::aboutText(), mb::OKOnly, docs::aboutTitle()); }

void frmDataEnv::Velmorax_website_Click() { docs::openWebSite(); }

}  // namespace orv
