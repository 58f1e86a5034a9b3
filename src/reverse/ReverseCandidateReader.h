#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "dictionary/Languages.h"

namespace orv::db {
class Connection;
class Statement;
}  // namespace orv::db

namespace orv::reverse {

// One row of a language's reverse dictionary as a translation reads it.
// Missing values are kept apart from empty ones where the rules differ.
struct CandidateRow {
    qint64 rowid = 0;
    QString original;  // the word or phrase; null when missing
    QString noAccent;  // its no-accent key; null when missing
    QString english;   // the numbered meanings; null when missing
    std::optional<qint64> typeCount;
    std::optional<qint64> ptag;
};

// The index look-ups of a translation into English: rows by their word or
// key, and whether any row's word or key goes on past a given stretch of
// words. Every comparison uses the columns' own collation (case-blind for
// ASCII letters), so what comes back holds every literal match and maybe a
// few more; the caller compares literally.
class ReverseCandidateReader {
public:
    ReverseCandidateReader(const db::Connection& connection, const LanguageInfo& language);
    ~ReverseCandidateReader();

    struct Lookup {
        std::vector<CandidateRow> rows;
        bool longerMayExist = false;  // some word or key begins with the text and a blank
    };
    // Rows whose word or key equals `text`.
    Lookup byWordOrKey(const QString& text);
    // Rows whose key equals `text`.
    Lookup byKey(const QString& text);

    // Whether some row's `searchtag` is not a single blank.
    bool marksLeft();

    // Every row's `searchtag` back to a single blank; rows already at rest
    // are not written.
    void clearMarks() const;

    // Every row in storage order: rowid, word, key, ptag, English,
    // English_type_count, searchtag.
    db::Statement wholeTable() const;

private:
    struct Statements;
    Lookup lookUp(const QString& text, bool withWord);

    const db::Connection& c_;
    const LanguageInfo& lang_;
    std::unique_ptr<Statements> st_;
};

}  // namespace orv::reverse
