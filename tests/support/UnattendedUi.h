#pragma once

#include <optional>

#include "dictionary/TranslationPrompts.h"
#include "platform/Ui.h"

namespace orv::test {

// Answers every message box at once and shows no window, for runs that
// nobody watches (benchmarks, crash children). A Yes/No question gets
// `yesNoAnswer`, every other box `otherAnswer`.
class UnattendedUi : public Ui {
public:
    explicit UnattendedUi(int yesNoAnswer, int otherAnswer = mb::OK)
        : yesNoAnswer_(yesNoAnswer), otherAnswer_(otherAnswer) {}
    int MsgBox(const QString&, int style, const QString&) override {
        return (style & 7) == mb::YesNo ? yesNoAnswer_ : otherAnswer_;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    FileChoice ShowOpen(const QString&, const QString&) override { return {}; }
    int showModal(QDialog&) override { return 0; }
    void setBusyPointer(bool) override {}

private:
    int yesNoAnswer_;
    int otherAnswer_;
};

// Translation prompts that show nothing and choose nothing.
class UnattendedPrompts : public TranslationPrompts {
public:
    void info(const QString&, const PromptAudio&) override {}
    std::optional<QString> choice(const QString&, const PromptAudio&) override { return std::nullopt; }
};

}  // namespace orv::test
