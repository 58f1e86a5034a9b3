#pragma once

#include <QString>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>

namespace orv::db {

// The page check of a dictionary file (checkDictionaryPages) run on a
// thread of its own from the moment it is made, so that a start reads the
// whole file while it shows its splash window instead of before it. Whoever
// is about to use the file asks for the verdict first, and waits for it.
class PageCheck {
public:
    explicit PageCheck(const QString& path);
    ~PageCheck();
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    // Whether the verdict is in, waiting `wait` at most for it.
    bool done(std::chrono::milliseconds wait);
    // The refusal message, "" when the pages are sound.
    QString verdict();

private:
    std::mutex m_;
    std::future<QString> running_;
    std::optional<QString> verdict_;
};

}  // namespace orv::db
