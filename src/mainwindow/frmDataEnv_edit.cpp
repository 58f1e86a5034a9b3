/*
 * Builds two rows of buttons in the tools area and answers their clicks. The first row opens the
 * entry editor in one of four modes; the second starts batch jobs, with RUN the only one shown.
 * The job handlers go through runJob, which hands the job and a way to open a connection to
 * BatchJobs. The handlers and the builder reach controls through form_, so toolsArea must exist
 * before buildEditControls runs.
 */
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "dictionary/DataEnvironment.h"
#include "editing/BatchJobs.h"
#include "editing/Update.h"
#include "platform/AudioMci.h"
#include "platform/Database.h"

namespace orv {

// The main window's buttons that open the maintenance window on the shown
// entry in its four layouts.
void frmDataEnv::buildEditControls() {
    auto* row = new QHBoxLayout();
    // Takes the pointer by reference so that the new button lands in its MainControls field. The
    // window is the button's parent and deletes it.
    auto add = [&](QPushButton*& b, const char* name, const char* caption, const char* tip,
                   void (frmDataEnv::*slot)()) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    add(form_->Command1, "Command1", "Update", "Update the record displayed above", &frmDataEnv::Command1_Click);
    add(form_->Command2, "Command2", "Add", "Add a new record to the database", &frmDataEnv::Command2_Click);
    add(form_->Command29, "Command29", "Copy/Add", "Add a new record to the database", &frmDataEnv::Command29_Click);
    add(form_->Command7, "Command7", "Delete!", "Delete a record with this option", &frmDataEnv::Command7_Click);
    form_->toolsArea->addLayout(row);

    auto* jobs = new QHBoxLayout();
    auto job = [&](QPushButton*& b, const char* name, const char* caption, void (frmDataEnv::*slot)(), bool shown) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // An explicit hide lasts when the window itself is shown, and a hidden button takes no
        // room in the row. Its click stays connected all the same.
        b->setVisible(shown);
        connect(b, &QPushButton::clicked, this, slot);
        jobs->addWidget(b);
    };
    job(form_->Command12, "Command12", "System Reset", &frmDataEnv::Command12_Click, false);
    job(form_->Command8, "Command8", "Reset 2", &frmDataEnv::Command8_Click, false);
    job(form_->Command20, "Command20", "DESC_RESET", &frmDataEnv::Command20_Click, false);
    job(form_->Command21, "Command21", "RESET_ENGYOR", &frmDataEnv::Command21_Click, false);
    job(form_->Command22, "Command22", "COUNTER RESET", &frmDataEnv::Command22_Click, false);
    job(form_->CommandButton14, "CommandButton14", "RUN", &frmDataEnv::CommandButton14_Click, true);
    form_->CommandButton14->setToolTip(QStringLiteral("Launches a MEMO file that allows you to record your progress"));
    form_->CommandButton14->setStyleSheet(QStringLiteral("background-color: red"));
    form_->toolsArea->addLayout(jobs);
}

namespace {
// The connection goes over as a function, not an open one, so runOnOwnConnection decides when to
// open it.
template <typename F>
void runJob(frmDataEnv& w, DataEnvironment& data, F job) {
    editing::BatchJobs::runOnOwnConnection([&data] { return data.openConnection(); }, ui(), w.busy(), job);
}
}  // namespace

void frmDataEnv::Command12_Click() { runJob(*this, ctx_.data, &editing::BatchJobs::systemReset); }
void frmDataEnv::Command8_Click() { runJob(*this, ctx_.data, &editing::BatchJobs::reset2); }
void frmDataEnv::Command20_Click() { runJob(*this, ctx_.data, &editing::BatchJobs::descReset); }
void frmDataEnv::Command21_Click() { runJob(*this, ctx_.data, &editing::BatchJobs::resetEngyor); }
void frmDataEnv::Command22_Click() { runJob(*this, ctx_.data, &editing::BatchJobs::counterReset); }

void frmDataEnv::CommandButton14_Click() {
    runJob(*this, ctx_.data, &editing::BatchJobs::run);
    // Reached only when runJob returns normally; an exception from the job would leave the
    // translation field's text as it was.
    form_->Text1->clear();
}

void frmDataEnv::Command1_Click() {
    // Only Update ends a recording this window is playing.
    form_->mmcAudio->command(QStringLiteral("Stop"));
    // Both commands go out before the editor opens, Stop ahead of Close.
    form_->mmcAudio->command(QStringLiteral("Close"));
    openEntryEditor(EntryEditMode::Update);
}

void frmDataEnv::Command2_Click() {
    // No result is looked at, so Command9 is shown again however the editor was left.
    openEntryEditor(EntryEditMode::Add);
    // The main window's Yoruba search comes back for the entry just added.
    form_->Command9->setVisible(true);
}

// Of the four openers this one alone also passes the window itself to the editor.
void frmDataEnv::Command29_Click() { openEntryEditor(EntryEditMode::CopyAdd, this); }

void frmDataEnv::Command7_Click() { openEntryEditor(EntryEditMode::Delete); }

}  // namespace orv
