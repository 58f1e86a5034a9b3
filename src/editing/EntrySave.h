#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "editing/EditContext.h"
#include "editing/EntryRowCheck.h"

namespace orv {

class TranslationPrompts;
class AppError;
namespace reverse {
struct EntryChange;
class HeldNotices;
}  // namespace reverse

namespace editing {

// The checks of the save on the sense tags of one translation text (the
// Yoruba, Igbo or Hausa box as the save has normalised it): each tag's
// content, the count of "<" against ">", and that every sense a tag names
// has its "#n#" in the description. `word` is "YORUBA", "IBO" or "HAUSA";
// `walk` is false in the delete layout, where only the count runs.
// Returns the refusal message, or nothing when the text passes.
struct PrefixRefusal {
    QString message;
    bool generic = false;  // a ">" before any tag: the "Generic Error" message
};
std::optional<PrefixRefusal> checkTranslationPrefixes(const QString& text, const QString& description,
                                                      const QString& word, bool walk = true);

// "Update" (or "DELETE") of the maintenance window: the save of the edited
// entry. Its checks and messages run first and refuse without writing; then
// the entry row, its search keys, the reverse upkeep of Igbo, Hausa and
// Yoruba, the clean-ups and the media-flag defaults (or, in the delete
// layout, the removal of the entry's meanings and the entry itself) are
// written in one transaction that lands whole or not at all. After a
// refusal or an error the window stays open with the user's edits.
class EntrySave {
public:
    enum class Outcome {
        Closed,  // the window is to be unloaded (saved, deleted, or nothing to save)
        Open,    // a refusal or an error: the window stays open
    };

    // `prompts` receives the upkeep's notices; null shows them as message
    // boxes. The notices are shown after the save's transaction has
    // committed, never while it holds the dictionary's write lock.
    EntrySave(const EditContext& c, TranslationPrompts* prompts);
    ~EntrySave();

    Outcome Command1_Click();

    // Hides the window when the save has written (the refresh step).
    std::function<void()> hide;
    // Test seam: runs before each write of the save (1 = the entry row, then
    // the keys, the upkeep of each language, the clean-ups, the media flags,
    // the delete); throwing there fails the save at that write.
    std::function<void(int write)> beforeWrite;

private:
    // What the user changed of the shown entry.
    struct Edited {
        bool english = false;
        bool translations = false;
    };

    Outcome runSave();
    bool translationEntry();
    std::optional<Outcome> checkEntry();
    Outcome refuse();
    Outcome alreadyDeleted();
    bool translationPrefixesPass();
    Edited normaliseTexts();
    bool lengthsRefused();
    void tagDescription();
    Outcome writeEntry();
    reverse::EntryChange changeFromStored(const QString& english);
    void writeRow();
    void upkeepOfSaved(reverse::EntryChange& change, int& writes, int& lang, reverse::HeldNotices& held);
    Outcome runDelete();
    Outcome runVovuRerezNo();
    Outcome refuseEnglishWithTranslations();
    Outcome failed(const AppError& e, int lang);
    void takeStoredEntry(const EntryTexts& read);
    void rewriteKeys();
    bool mediaFlagDefaults();
    Outcome closeAfterSave(reverse::HeldNotices& held);
    void showHeld(reverse::HeldNotices& held);
    void refreshCopies();
    void wrapUp();
    void exitSteps();
    void write(int& counter);
    void runUpkeep(const reverse::EntryChange& change, int& writes, int& lang, reverse::HeldNotices& held);
    EditContext c_;
    TranslationPrompts* prompts_;
    // The boxes as the user left them when Update was pressed.
    EntryBoxTexts pressed_;
};

}  // namespace editing
}  // namespace orv
