#pragma once

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/Database.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"

namespace orv::test {

// Each entry's words in a language and each reverse row's meanings agree:
// every word of an entry has a row that means that entry, and every meaning
// of a row is an entry that has that word. `context` starts each failure's
// text (which kill, which round).
inline void expectReverseConsistent(const db::Connection& c, const char* table, const char* column,
                                    const std::string& context = {}) {
    QMap<QString, QStringList> wordsOf;  // English -> its words
    db::Statement e = c.prepare(QStringLiteral("SELECT English, %1 FROM ENGYOR").arg(QLatin1String(column)));
    while (e.step()) wordsOf[e.text(0)] = reverse::alternatives(e.text(1));
    QMap<QString, QStringList> meaningsOf;  // word -> its meanings
    db::Statement r = c.prepare(
        QStringLiteral("SELECT %1_original, English FROM %2").arg(QLatin1String(column), QLatin1String(table)));
    while (r.step()) {
        const reverse::MeaningList meanings(r.text(1));
        for (const auto& m : meanings.meanings()) meaningsOf[r.text(0)] << m.text;
    }
    for (auto it = wordsOf.cbegin(); it != wordsOf.cend(); ++it)
        for (const QString& w : it.value())
            EXPECT_TRUE(meaningsOf.value(w).contains(it.key()))
                << context << table << " lacks " << w.toStdString() << " for " << it.key().toStdString();
    for (auto it = meaningsOf.cbegin(); it != meaningsOf.cend(); ++it)
        for (const QString& english : it.value())
            EXPECT_TRUE(wordsOf.value(english).contains(it.key()))
                << context << table << " keeps " << english.toStdString() << " for " << it.key().toStdString();
}

}  // namespace orv::test
