#pragma once

#include <QString>
#include <QStringList>

namespace orv {

namespace db {
class Connection;
}

// One entry of the sample dictionary file (tab-separated, UTF-8, one header
// line: English, Yoruba, Ibo, Hausa, MyLang, Lession_Category, Cat_order,
// English_desc).
struct SampleEntry {
    QString English, Yoruba, Ibo, Hausa, MyLang, Lession_Category, English_desc;
    int Cat_order = 1;
};

QList<SampleEntry> parseSampleDictionary(const QByteArray& tsv);

// Inserts the sample dictionary that ships with the program into a new
// database, with the search keys, default recording paths and "NO" flags a
// new entry gets, and fills the empty reverse tables from it. One
// transaction: all or nothing.
void loadSampleDictionary(const db::Connection& c);

// Inserts `entries` the same way (the benchmarks use it for large
// generated dictionaries).
void insertEntries(const db::Connection& c, const QList<SampleEntry>& entries);

// The program's built-in files (sample dictionary, help pages).
void ensureSeedResources();

}  // namespace orv
