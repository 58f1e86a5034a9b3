/*
 * Lets the user go through drives and folders and pick one file, whose name and path end up in the
 * import variables. Control runs from the drive box to the folder list and on to the file list,
 * and a folder change also moves the working directory of the process. setDir1Path and
 * setFile1Path only refill their own list and remember the path, so callers keep the rest in step.
 * The constructor fills only the drive box; Form_Load fills the two lists.
 */
#include "media/DIALOG_FORM.h"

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
#include "media/ImportChoice.h"
#include "platform/Recordset.h"

namespace orv {

// ---- DIALOG_FORM ---------------------------------------------------------------------------

const QString DIALOG_FORM::kCaption = QStringLiteral("FIle Selection Dialog");

DIALOG_FORM::DIALOG_FORM(ImportChoice& main, QString programFolder)
    : main_(main), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("DIALOG_FORM"));
    setWindowTitle(kCaption);
    const QFont verdana(QStringLiteral("Verdana"));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        w->setFont(verdana);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* col = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->addWidget(Drive1);
    left->addWidget(Dir1, 1);
    lists->addLayout(left, 1);
    lists->addWidget(File1, 1);
    col->addLayout(lists, 1);
    col->addWidget(Command1, 0, Qt::AlignRight);

    // Both sources may name the same root, so duplicates are removed before the box is filled.
    QStringList drives;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) drives << v.rootPath();
    for (const QFileInfo& d : QDir::drives()) drives << d.absoluteFilePath();
    drives.removeDuplicates();
    drives.sort();
    Drive1->addItems(drives);

    // Connected after the box is filled: adding the first items selects one of them, which would
    // otherwise already run Drive1_Change here.
    connect(Drive1, &QComboBox::currentTextChanged, this, &DIALOG_FORM::Drive1_Change);
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The shown text is only a folder name or "..", so the full path travels in the item's
        // user data. It is read before setDir1Path clears the list, which deletes the item.
        setDir1Path(item->data(Qt::UserRole).toString());
        Dir1_Change();
    });
    connect(Command1, &QPushButton::clicked, this, &DIALOG_FORM::Command1_Click);
}

void DIALOG_FORM::Form_Load() {
    const QString& folder = programFolder_;
    QDir::setCurrent(folder);
    const QStorageInfo volume(folder);
    // Without the blocker, selecting the volume would run Drive1_Change and leave the working
    // directory at the volume's root, since the two calls below refill the lists but do not set it
    // back.
    const QSignalBlocker block(Drive1);
    const int i = Drive1->findText(volume.rootPath());
    if (i >= 0) Drive1->setCurrentIndex(i);
    setDir1Path(folder);
    setFile1Path(folder);
}

void DIALOG_FORM::setDir1Path(const QString& folder) {
    dir1Path_ = QDir(folder).absolutePath();
    Dir1->clear();
    const QDir d(dir1Path_);
    QDir up(dir1Path_);
    // A root folder has no parent, so it gets no ".." row.
    if (up.cdUp()) {
        auto* item = new QListWidgetItem(QStringLiteral(".."), Dir1);
        item->setData(Qt::UserRole, up.absolutePath());
    }
    for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(sub, Dir1);
        item->setData(Qt::UserRole, d.absoluteFilePath(sub));
    }
}

void DIALOG_FORM::setFile1Path(const QString& folder) {
    file1Path_ = QDir(folder).absolutePath();
    File1->clear();
    File1->addItems(QDir(file1Path_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void DIALOG_FORM::Drive1_Change() {
    // dir1Path_ has to be set first, because Dir1_Change takes the folder from it.
    setDir1Path(Drive1->currentText());
    Dir1_Change();
}

void DIALOG_FORM::Dir1_Change() {
    QDir::setCurrent(dir1Path_);
    setFile1Path(dir1Path_);
}

void DIALOG_FORM::Command1_Click() {
    QDir::setCurrent(dir1Path_);
    // Read back from the process after the change above; MoveUp later compares it with dir1Path_
    // as plain text.
    startFolder_ = QDir::currentPath();
    ImportChoice& v = main_;
    const QListWidgetItem* item = File1->currentItem();
    v.English_Vfile = item ? item->text() : QString();
    // With "a.wav" selected in "/data/media" this gives "/data/media/a.wav". With no row selected
    // the name is empty and the path is "/data/media/", so an empty English_Vfile is the sign of
    // no choice.
    v.English_Vpath_name = file1Path_ + QLatin1Char('/') + v.English_Vfile;
    if (form<DIALOG_FORM>().loaded() == this)
        form<DIALOG_FORM>().unload();
    else
        close();
}

void DIALOG_FORM::ScanFolders() {
    fileCount_ += File1->count();
    // Kept in a local because the recursion moves dir1Path_. A folder with 2 files and one
    // subfolder with 3 adds 2 and then 3, so fileCount_ grows by 5.
    const QString here = dir1Path_;
    const QStringList subs = QDir(here).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        const QString path = QDir(here).absoluteFilePath(sub);
        QDir::setCurrent(path);
        setDir1Path(path);
        setFile1Path(path);
        ScanFolders();
    }
    // After the loop File1 still lists the last subfolder visited, so it is refilled for this
    // folder before stepping up to the caller's.
    setFile1Path(dir1Path_);
    MoveUp();
}

void DIALOG_FORM::MoveUp() {
    if (dir1Path_ == startFolder_) return;
    QDir up(dir1Path_);
    if (!up.cdUp()) return;
    QDir::setCurrent(up.absolutePath());
    setDir1Path(up.absolutePath());
}

void installFileSelectionWindow(ImportChoice& main, const QString& programFolder) {
    // The factory holds a reference to `main`, which must outlive each window made from it; the
    // program folder is held by copy.
    form<DIALOG_FORM>().setFactory([&main, programFolder] { return new DIALOG_FORM(main, programFolder); });
}

}  // namespace orv
