#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dictionary/Languages.h"
#include "translation/CandidateTagging.h"

namespace orv::db {
class Connection;
}

namespace orv::translation {

// The candidates of a translation into English, handed out one at a time in
// their order (`ptag` descending, missing last, then storage order) while
// the working sentence changes under the replacements.
class CandidateSource {
public:
    virtual ~CandidateSource() = default;
    // The sentence as typed, as whole words, before any replacement.
    virtual void start(const QString& typedWords) = 0;
    // The next candidate after the last one handed out, given the working
    // sentence as it is now; nothing when none is left.
    virtual std::optional<ReverseRow> next(const QString& working) = 0;
};

// The candidates as one read of the whole table lists them, in order,
// whatever the working sentence does: the measure the lookups by stretch are
// held against.
class ListedCandidates : public CandidateSource {
public:
    explicit ListedCandidates(std::vector<ReverseRow> rows) : rows_(std::move(rows)) {}
    void start(const QString&) override {}
    std::optional<ReverseRow> next(const QString&) override {
        if (at_ == rows_.size()) return std::nullopt;
        return rows_[at_++];
    }

private:
    std::vector<ReverseRow> rows_;
    size_t at_ = 0;
};

// `words`: the words rows are tagged for (WalkWords::taggingWords()).
using CandidateSourceFactory = std::function<std::unique_ptr<CandidateSource>(
    const db::Connection& connection, const LanguageInfo& language, const QStringList& words)>;

}  // namespace orv::translation
