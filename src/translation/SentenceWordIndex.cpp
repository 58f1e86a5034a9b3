/*
 * Folds each word into a numbered slot and chains slots by first UTF-16 unit; the constructor's
 * duplicate check and both searches walk these chains.
 */
#include "translation/SentenceWordIndex.h"

#include "platform/TextMatch.h"

namespace orv::translation {

SentenceWordIndex::SentenceWordIndex(const QStringList& words) : first_(0x10000, -1) {
    for (const QString& word : words) {
        const QString f = match::folded(word);
        int slot = -1;
        if (!f.isEmpty()) {
            slot = equalTo(f);
            if (slot < 0) {
                slot = int(distinct_.size());
                distinct_.push_back(f.toStdU16String());
                // The new slot heads its chain: "cat", "car" give first_['c'] = 1, next_[1] = 0,
                // next_[0] = -1. next_ must grow in step with distinct_, as a slot indexes both.
                next_.push_back(first_[f[0].unicode()]);
                first_[f[0].unicode()] = slot;
            }
        }
        // Empty words push -1 too, keeping positions aligned with the given list.
        slotOfWord_.push_back(slot);
    }
}

bool SentenceWordIndex::anyWithin(QStringView text) const {
    const auto* t = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype at = 0; at < n; ++at) {
        for (int w = first_[t[at]]; w >= 0; w = next_[size_t(w)]) {
            const std::u16string& word = distinct_[size_t(w)];
            const qsizetype len = qsizetype(word.size());
            // Keeps the comparison below from reading past the text's end.
            if (len > n - at) continue;
            const char16_t* p = word.data();
            // The chain already guarantees that unit 0 matches.
            qsizetype k = 1;
            while (k < len && p[k] == t[at + k]) ++k;
            if (k == len) return true;
        }
    }
    return false;
}

int SentenceWordIndex::equalTo(QStringView text) const {
    if (text.isEmpty()) return -1;
    for (int w = first_[text[0].unicode()]; w >= 0; w = next_[size_t(w)])
        if (QStringView(distinct_[size_t(w)]) == text) return w;
    return -1;
}

}  // namespace orv::translation
