#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace orv {

// The description selector's result.
struct DescSelectorState {
    QString txtTransLangG;
};

// Shows an English text, its descriptions and one translation, and hands the
// (edited) translation back in `txtTransLangG`. Nothing opens it yet.
class DESC_SELECTOR : public QDialog {
    Q_OBJECT
public:
    DESC_SELECTOR();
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
};

}  // namespace orv
