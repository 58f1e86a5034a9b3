#pragma once

#include <QString>
#include <optional>

namespace orv {
class Ui;
}  // namespace orv

namespace orv::editing {

class UpdateForm;

// The checks the save ("Update") and the add ("Add") of the maintenance
// window both run on the entry, with their messages in one place. Each check
// returns the refusal to show, or nothing when the entry passes. The save and
// the add word two of the messages differently (the length of a text, a bad
// sort order); `Wording` picks the one the caller shows.
struct Refusal {
    QString message;
    int style = 0;
    QString title;
};

enum class Wording { Save, Add };

// The title of the program's own messages.
extern const QString kToolTitle;

// A text of the entry is at most 254 characters long. `name` is the
// language the message names ("English", "Yoruba", ...).
std::optional<Refusal> lengthRefusal(const QString& name, const QString& text, Wording w);

// The category and the sort order are both given, and the sort order is a
// whole number of the column's 16 bits (else error 13, "Type mismatch", or
// 6, "Overflow"), checked in that order.
std::optional<Refusal> categoryRefusal(const UpdateForm& f, Wording w);

// The English (trimmed and lower-cased as it is stored) is not empty.
std::optional<Refusal> englishRefusal(const QString& english);

// Shows the refusal; returns true when there was one.
bool refused(Ui& ui, const std::optional<Refusal>& r);

// The sort order of a text that passed categoryRefusal.
int sortOrder(const QString& text);

}  // namespace orv::editing
