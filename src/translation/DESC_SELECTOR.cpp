/*
 * Builds the dialog's controls, fills them on request and hands the edited translation back
 * through shared application state. The constructor leaves the text fields empty; Form_Load copies
 * the selection and the current record's count into them. Clicking OK stores the translation and
 * then takes the dialog down, while closing it any other way leaves the stored text as it was. The
 * selection and the data environment are held by reference, so both must outlive the dialog.
 */
#include "translation/DESC_SELECTOR.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "translation/TranslationHandBack.h"
#include "platform/Recordset.h"

namespace orv {

// ---- DESC_SELECTOR ---------------------------------------------------------------------------

const QString DESC_SELECTOR::kCaption = QStringLiteral("Orvanti Tutor and Translator");

DESC_SELECTOR::DESC_SELECTOR(const DescriptionSelection& main, DataEnvironment& environment)
    : main_(main), data_(environment) {
    setObjectName(QStringLiteral("DESC_SELECTOR"));
    setWindowTitle(kCaption);
    auto* col = new QVBoxLayout(this);

    // Copies of the main window's menu and buttons; they carry no action here.
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Copy"));
    edit->addAction(QStringLiteral("Paste"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Help About"));
    col->setMenuBar(bar);

    auto* form = new QFormLayout();
    txtEnglish = new QLineEdit(this);
    txtEnglish->setObjectName(QStringLiteral("txtEnglish"));
    txtEnglish->setToolTip(QStringLiteral("English Word or Phrase"));
    txtEnglish_desc = new QLineEdit(this);
    txtEnglish_desc->setObjectName(QStringLiteral("txtEnglish_desc"));
    txtTransLang = new QLineEdit(this);
    txtTransLang->setObjectName(QStringLiteral("txtTransLang"));
    txtTransLang->setToolTip(QStringLiteral("Yoruba interpretation  of the English words/Phrases"));
    TextBox1 = new QLineEdit(this);
    TextBox1->setObjectName(QStringLiteral("TextBox1"));
    // Read-only because the count comes from the record and is not written back.
    TextBox1->setReadOnly(true);
    form->addRow(QStringLiteral("English"), txtEnglish);
    form->addRow(QStringLiteral("Eng_Desc/ Comments"), txtEnglish_desc);
    form->addRow(QStringLiteral("Yoruba"), txtTransLang);
    form->addRow(QStringLiteral("No_Desc"), TextBox1);
    col->addLayout(form);

    auto* dead = new QHBoxLayout();
    for (const char* caption : {"COUNTER RESET", "RESET_ENGYOR", "DESC_RESET", "Reset 2", "System Reset"})
        dead->addWidget(new QPushButton(QString::fromLatin1(caption), this));
    dead->addWidget(new QRadioButton(this));
    col->addLayout(dead);

    Command7 = new QPushButton(QStringLiteral("OK"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    col->addWidget(Command7, 0, Qt::AlignRight);
    connect(Command7, &QPushButton::clicked, this, &DESC_SELECTOR::Command7_Click);
}

void DESC_SELECTOR::Form_Load() {
    const DescriptionSelection& v = main_;
    txtEnglish->setText(v.txtEnglishSEL);
    txtEnglish_desc->setText(v.txtEnglish_DESC_SEL);
    txtTransLang->setText(v.txtEnglishLANG);
    // Without a current record no column is read and the field is emptied, which also clears a
    // count left by an earlier load.
    db::Recordset& rs = data_.rsCommand1();
    TextBox1->setText(rs.hasCurrent() ? rs.text(u"eng_desc_count") : QString());
}

// The translation is stored before the dialog goes, so code that reads the state afterwards finds
// the edited text, exactly as typed and without trimming.
void DESC_SELECTOR::Command7_Click() {
    app().state<DescSelectorState>().txtTransLangG = txtTransLang->text();
    // The instance the form holder has loaded is unloaded through it; one created directly is just
    // closed.
    if (form<DESC_SELECTOR>().loaded() == this)
        form<DESC_SELECTOR>().unload();
    else
        close();
}

// The factory captures both arguments by reference and builds the dialog later, so they must live
// as long as it can be called.
void installDescriptionSelector(const DescriptionSelection& main, DataEnvironment& data) {
    form<DESC_SELECTOR>().setFactory([&main, &data] { return new DESC_SELECTOR(main, data); });
}

}  // namespace orv
