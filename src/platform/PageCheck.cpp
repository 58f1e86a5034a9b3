#include "platform/PageCheck.h"

#include "platform/SchemaCheck.h"

namespace orv::db {

PageCheck::PageCheck(const QString& path)
    : running_(std::async(std::launch::async, [path] { return checkDictionaryPages(path); })) {}

PageCheck::~PageCheck() {
    if (running_.valid()) running_.wait();
}

QString PageCheck::verdict() {
    const std::lock_guard lock(m_);
    if (!verdict_) verdict_ = running_.get();
    return *verdict_;
}

}  // namespace orv::db
