#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace orv {

class TranslationPrompts;
class Ui;

namespace reverse {

// The upkeep's notices held back while the save's write transaction is open:
// a window waiting for the user must not keep the dictionary locked for
// every other copy of the program. The upkeep writes to prompts() and ui();
// the save shows what they collected, in the order it came, once its
// transaction has committed (showAll), or drops it when the save is rolled
// back, since the appends it announces did not happen.
class HeldNotices {
public:
    // `ui` answers what is not a message box (input boxes, file choices,
    // dialogs, the busy pointer); the upkeep asks none of them.
    explicit HeldNotices(Ui& ui);
    ~HeldNotices();
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    TranslationPrompts& prompts();
    Ui& ui();

    // Shows the held notices: information-window notices through `prompts`,
    // message boxes through `ui`; then forgets them.
    void showAll(TranslationPrompts& prompts, Ui& ui);
    bool empty() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace reverse
}  // namespace orv
