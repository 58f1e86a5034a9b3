#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "dictionary/Languages.h"

namespace orv::db {
class Connection;
class Statement;
}  // namespace orv::db

namespace orv::reverse {

// One row of a reverse table, with the rowid that addresses it: the one row
// type of every reader and writer of the four tables. A missing value is
// kept apart from an empty one or a 0, because the translation's rules tell
// them apart (a missing ptag sorts last); the texts are null when missing.
struct ReverseRow {
    qint64 rowid = 0;
    QString word;                 // column 1: the word or phrase
    QString key;                  // column 2: its no-accent key
    QString english;              // the meaning list
    std::optional<qint64> count;  // English_type_count
    QString searchtag;
    std::optional<qint64> ptag;

    // The columns a row is read from, in the order read() takes them.
    static QString columns(const LanguageInfo& l);
    // The row at the statement's current step, selected with columns().
    static ReverseRow read(const db::Statement& st);
};

// The no-accent key of a word: the one routine behind every key that is
// written into column 2 and every key that is looked up there, so that a
// word always finds its own row. It is No_Accent_Key (apostrophes removed,
// then the main fold table) of the trimmed, lower-cased word.
QString reverseKey(QStringView word);

// Writes the key of every row of the four reverse tables whose word holds a
// letter or mark the fold tables learned last (dotted e, s and n, combining
// marks) again with reverseKey(); the schema upgrade runs it inside its own
// transaction. Returns the rows rewritten.
int refreshReverseKeys(const db::Connection& c);

// The ptag of a new row: for Yoruba, Igbo and Hausa the length of the
// trimmed, lower-cased word (a combining mark counts); for the user
// language the word characters (A-Z, a-z, 0-9, _) of its key plus its blanks.
qint64 reversePtag(Lang lang, QStringView word);

// Row access to one language's reverse table on the caller's connection.
// Statements are prepared once and always take their values as parameters.
class ReverseTable {
public:
    ReverseTable(const db::Connection& c, Lang lang);
    ~ReverseTable();

    Lang lang() const { return lang_; }

    // The rows of `word`, in rowid order. A Yoruba, Igbo or Hausa word that
    // holds an apostrophe is looked up by its key in column 2, other words
    // (and every user-language word) by column 1; both compare without
    // regard to case. Of the rows found by key only those whose word is
    // this word count: words that differ in accents or apostrophes share a
    // key, and one must never take over another's row.
    QList<ReverseRow> rowsOf(const QString& word);

    // Inserts word, key, list, count, one blank as searchtag, ptag.
    qint64 insert(const QString& word, const QString& english, qint64 count, qint64 ptag);
    // Rewrites column 1, column 2, the list, the count and ptag of one row.
    void rewrite(const ReverseRow& row);
    // Rewrites the list of one row.
    void writeList(qint64 rowid, const QString& english);
    void remove(qint64 rowid);

    // The save's clean-up: rows whose list is empty and rows whose word
    // holds a "<". Returns the rows deleted.
    int cleanUp();

    qint64 rowCount();

private:
    struct Statements;
    const db::Connection& c_;
    Lang lang_;
    std::unique_ptr<Statements> st_;
};

}  // namespace orv::reverse
