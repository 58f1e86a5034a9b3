#pragma once

#include <QString>

namespace orv {

// What a result window hands back to the loop that showed it. The window
// state keeps it as the texts "YES", "END" and "NO" (`FindNext`); the loops
// work on this value and only the window boundary converts.
enum class HandBack {
    Next,   // "YES": Find Next, go on to the next hit
    End,    // "END": the user ended the search
    Other,  // "NO" or anything else: the window closed without a choice
};

inline HandBack handBackFromText(const QString& findNext) {
    if (findNext == u"YES") return HandBack::Next;
    if (findNext == u"END") return HandBack::End;
    return HandBack::Other;
}

}  // namespace orv
