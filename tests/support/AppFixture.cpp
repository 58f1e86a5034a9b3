/*
 * Gives each test its own temporary dictionary and a context over it that records desktop and
 * process requests.
 */
#include "support/AppFixture.h"

#include <QCoreApplication>

#include "dictionary/DataEnvironment.h"

namespace orv::test {

void AppFixture::SetUp() {
    dict_.emplace(withSample_ ? TempDictionary::Seed::Sample : TempDictionary::Seed::Empty);
    ASSERT_TRUE(dict_->ok());
    makeContext();
}

void AppFixture::makeContext() {
    ctx.reset();
    ctx = std::make_unique<AppContext>(dict_->folder());
    auto s = std::make_unique<RecordingShell>();
    shell = s.get();
    ctx->setShell(std::move(s));
    auto p = std::make_unique<RecordingProcesses>();
    processes = p.get();
    ctx->setProcesses(std::move(p));
}

void AppFixture::TearDown() {
    // The context goes before the folder it works on.
    ctx.reset();
    // Objects left to deleteLater are freed now, not during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace orv::test
