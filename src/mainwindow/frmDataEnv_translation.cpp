#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/frmDataEnv.h"
#include "text/TextRoutines.h"

namespace orv {

// The translation field and the buttons that work on it.
void frmDataEnv::buildTranslationControls() {
    auto* box = new QGroupBox(QStringLiteral("Translation"), this);
    auto* row = new QHBoxLayout(box);
    Text1 = new QLineEdit(box);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command28 = new QPushButton(QStringLiteral("Remove Accents"), box);
    Command28->setObjectName(QStringLiteral("Command28"));
    Command28->setFont(QFont(QStringLiteral("Arial Unicode MS")));
    Command28->setToolTip(
        QStringLiteral("This removes all ascents from any character from the Data to be Translated thus enabling "
                       "better consistency in data translation if use of ascented characters is not accurate."));
    connect(Command28, &QPushButton::clicked, this, &frmDataEnv::Command28_Click);
    row->addWidget(Text1, 1);
    row->addWidget(Command28);
    translationArea->addWidget(box);
}

// Folds the sentence to translate in place, so that words typed with
// inconsistent accents still meet the dictionary's.
void frmDataEnv::Command28_Click() {
    QString sentence = Text1->text();
    Text1->setText(text::Remove_Accents_Translation(sentence));
}

}  // namespace orv
