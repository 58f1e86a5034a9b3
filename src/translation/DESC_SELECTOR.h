#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace orv {

class DataEnvironment;
struct DescriptionSelection;

// The description selector's result.
struct DescSelectorState {
    QString txtTransLangG;
};

// Shows an English text, its descriptions and one translation, and hands the
// (edited) translation back in `txtTransLangG`. Nothing opens it yet. It
// shows what the main window's variables name, over the shared entry.
class DESC_SELECTOR : public QDialog {
    Q_OBJECT
public:
    DESC_SELECTOR(const DescriptionSelection& main, DataEnvironment& environment);
    static const QString kCaption;

    void Form_Load();

private:
    void Command7_Click();

    // The controls, by their object names.
    QLineEdit* txtEnglish = nullptr;
    QLineEdit* txtEnglish_desc = nullptr;
    QLineEdit* txtTransLang = nullptr;
    QLineEdit* TextBox1 = nullptr;
    QPushButton* Command7 = nullptr;

private:
    const DescriptionSelection& main_;
    DataEnvironment& data_;
};

// Makes the description selector over the main window's variables and the
// shared entry; the program's wiring installs it.
void installDescriptionSelector(const DescriptionSelection& main, DataEnvironment& data);

}  // namespace orv
