#pragma once

#include <QString>
#include <QStringList>

namespace orv::bench {

// Running English prose as a user pastes it: sentences with capitals, commas
// and full stops, questions, quoted speech, remarks in brackets, names,
// numbers and words no dictionary holds. The same `seed` gives the same text;
// the text of `n` words is the first `n` words of a longer one.
QString ordinaryProse(int n, quint32 seed = 1);

// The lower-case words, pairs and triples of running prose (another seed
// than the texts the benchmarks translate), most frequent first and each
// once, without the names, numbers and unknown words: what a large
// dictionary built by people translating such texts would hold.
QStringList proseEntries(int n);

// Creates a program folder at `folder` holding the sample dictionary and
// `n` entries from proseEntries(), each with Yoruba, Igbo and Hausa made
// from its words (one in four with a second alternative, one in fifty with
// no Yoruba at all and one in fifty with an empty one), and after them one
// entry for each of `sentences` (whole sentences or lines of dialogue, kept
// as translations of their own), translated the same way.
void generateProseDictionary(const QString& folder, int n, const QStringList& sentences = {});

}  // namespace orv::bench
