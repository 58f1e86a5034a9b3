#include "reverse/HeldNotices.h"

#include "dictionary/TranslationPrompts.h"
#include "platform/Ui.h"

#include <utility>

namespace orv::reverse {

namespace {

struct Notice {
    bool info = false;  // the information window; else a message box
    QString text;
    int style = mb::OKOnly;
    QString title;
};

class HoldingPrompts : public TranslationPrompts {
public:
    explicit HoldingPrompts(QList<Notice>& held) : held_(held) {}
    void info(const QString& message, const PromptAudio&) override { held_.append({true, message, 0, {}}); }
    // The upkeep asks no questions; a question cannot wait for the commit.
    std::optional<QString> choice(const QString&, const PromptAudio&) override { return std::nullopt; }

private:
    QList<Notice>& held_;
};

class HoldingUi : public Ui {
public:
    HoldingUi(QList<Notice>& held, Ui& real) : held_(held), real_(real) {}
    int MsgBox(const QString& prompt, int style, const QString& title) override {
        // The caller gets OK at once, before the user has seen the box, so a question with other
        // buttons cannot get its answer through here.
        held_.append({false, prompt, style, title});
        return mb::OK;
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        return real_.InputBox(prompt, title, defaultText);
    }
    FileChoice ShowOpen(const QString& title, const QString& filter) override { return real_.ShowOpen(title, filter); }
    int showModal(QDialog& dialog) override { return real_.showModal(dialog); }
    void setBusyPointer(bool busy) override { real_.setBusyPointer(busy); }

private:
    QList<Notice>& held_;
    Ui& real_;
};

}  // namespace

struct HeldNotices::Impl {
    explicit Impl(Ui& real) : prompts(held), ui(held, real) {}
    // Must stay ahead of prompts and ui, which keep references to it: members are built in this
    // order and destroyed in reverse.
    QList<Notice> held;
    HoldingPrompts prompts;
    HoldingUi ui;
};

HeldNotices::HeldNotices(Ui& ui) : d_(std::make_unique<Impl>(ui)) {}

HeldNotices::~HeldNotices() = default;

TranslationPrompts& HeldNotices::prompts() { return d_->prompts; }
Ui& HeldNotices::ui() { return d_->ui; }
bool HeldNotices::empty() const { return d_->held.isEmpty(); }

void HeldNotices::showAll(TranslationPrompts& prompts, Ui& ui) {
    // The list is emptied before the first window opens, so a notice arriving while one is showing
    // waits for a later call and cannot disturb this loop.
    const QList<Notice> held = std::exchange(d_->held, {});
    for (const Notice& n : held) {
        if (n.info)
            prompts.info(n.text);
        else
            ui.MsgBox(n.text, n.style, n.title);
    }
}

}  // namespace orv::reverse
