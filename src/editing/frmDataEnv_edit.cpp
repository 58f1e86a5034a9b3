#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frmDataEnv.h"
#include "editing/Update.h"

namespace orv {

// The main window's buttons that open the maintenance window on the shown
// entry in its four layouts.
void frmDataEnv::buildEditControls() {
    auto* row = new QHBoxLayout();
    auto add = [&](QPushButton*& b, const char* name, const char* caption, const char* tip, void (frmDataEnv::*slot)()) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    add(Command1, "Command1", "Update", "Update the record displayed above", &frmDataEnv::Command1_Click);
    add(Command2, "Command2", "Add", "Add a new record to the database", &frmDataEnv::Command2_Click);
    add(Command29, "Command29", "Copy/Add", "Add a new record to the database", &frmDataEnv::Command29_Click);
    add(Command7, "Command7", "Delete!", "Delete a record with this option", &frmDataEnv::Command7_Click);
    toolsArea->addLayout(row);
}

void frmDataEnv::Command1_Click() { openEntryEditor(EntryEditMode::Update); }

void frmDataEnv::Command2_Click() {
    openEntryEditor(EntryEditMode::Add);
    // The main window's Yoruba search comes back for the entry just added.
    Command9->setVisible(true);
}

void frmDataEnv::Command29_Click() { openEntryEditor(EntryEditMode::CopyAdd, this); }

void frmDataEnv::Command7_Click() { openEntryEditor(EntryEditMode::Delete); }

}  // namespace orv
