/*
 * Starts the check on construction and keeps its outcome, with one mutex guarding both the future
 * and the stored verdict.
 */
#include "platform/PageCheck.h"

#include "platform/SchemaCheck.h"

namespace orv::db {

PageCheck::PageCheck(const QString& path)
    : running_(std::async(std::launch::async, [path] { return checkDictionaryPages(path); })) {}

PageCheck::~PageCheck() {
    if (running_.valid()) running_.wait();
}

bool PageCheck::done(std::chrono::milliseconds wait) {
    const std::lock_guard lock(m_);
    // verdict_ is tested first because get() leaves the future invalid.
    return verdict_ || running_.wait_for(wait) == std::future_status::ready;
}

QString PageCheck::verdict() {
    const std::lock_guard lock(m_);
    if (!verdict_) verdict_ = running_.get();
    return *verdict_;
}

}  // namespace orv::db
