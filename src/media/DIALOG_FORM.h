#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace orv {

struct ImportChoice;

// A file selection window that hands the chosen file to the main window's
// import variables (`English_Vfile`, `English_Vpath_name`). The media
// imports use the platform's file dialog; nothing opens this window yet.
// It starts in the program folder.
class DIALOG_FORM : public QDialog {
    Q_OBJECT
public:
    DIALOG_FORM(ImportChoice& main, QString programFolder);
    static const QString kCaption;

    void Form_Load();
    void Dir1_Change();
    // Counts the files of the folder tree below Dir1's folder.
    void ScanFolders();
    // Moves Dir1 one folder up unless it stands at the start folder.
    void MoveUp();

    // Points Dir1 at `folder`, and File1 at Dir1's folder.
    void setDir1Path(const QString& folder);
    void setFile1Path(const QString& folder);
    const QString& dir1Path() const { return dir1Path_; }
    const QString& file1Path() const { return file1Path_; }
    const QString& startFolder() const { return startFolder_; }
    int fileCount() const { return fileCount_; }

private:
    void Drive1_Change();
    void Command1_Click();

    // The controls, by their object names.
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    ImportChoice& main_;
    QString programFolder_;
    QString dir1Path_;
    QString file1Path_;
    QString startFolder_;
    int fileCount_ = 0;
};

// Makes the file selection window over the main window's import variables and
// the program folder; the program's wiring installs it.
void installFileSelectionWindow(ImportChoice& main, const QString& programFolder);

}  // namespace orv
