#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>
#include <memory>
#include <optional>

#include "dictionary/AppContext.h"
#include "platform/Processes.h"
#include "platform/Shell.h"
#include "support/ScriptedUi.h"
#include "support/TempDictionary.h"

namespace orv::test {

// Records what the program asked of the desktop instead of doing it.
class RecordingShell : public Shell {
public:
    bool openDocument(const QString& path) override {
        documents << path;
        return true;
    }
    bool openUrl(const QString& url) override {
        urls << url;
        return true;
    }
    bool startProgram(const QString& program, const QStringList& args) override {
        programs << (QStringList{program} + args);
        return true;
    }
    QStringList documents, urls;
    QList<QStringList> programs;
};

class RecordingProcesses : public ProcessControl {
public:
    void terminateOtherCopies() override { ++terminated; }
    void quit() override { ++quits; }
    int terminated = 0;
    int quits = 0;
};

// A temporary program folder with a real database, and a fresh AppContext
// over it with recording fakes for the desktop, the processes and prompts.
class AppFixture : public ::testing::Test {
protected:
    // `withSample`: seed the sample dictionary; otherwise an empty schema.
    explicit AppFixture(bool withSample = false) : withSample_(withSample) {}
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return dict_->folder(); }
    // Inserts an entry with the given column values; returns its EngID.
    qint64 addEntry(const QVariantMap& columns) { return dict_->addEntry(columns); }
    // The same with its search keys made from its texts.
    qint64 addKeyed(const QVariantMap& columns) { return dict_->addKeyedEntry(columns); }
    // Writes a file (folders made as needed) under the program folder;
    // `relative` uses slashes.
    QString writeFile(const QString& relative, const QByteArray& data = "x") {
        return dict_->writeFile(relative, data);
    }
    void writeWav(const QString& relative, double seconds = 0.2) { dict_->writeWav(relative, seconds); }

    ScopedScriptedUi ui;
    RecordingShell* shell = nullptr;
    RecordingProcesses* processes = nullptr;
    std::unique_ptr<AppContext> ctx;

private:
    void makeContext();
    bool withSample_;
    std::optional<TempDictionary> dict_;
};

class SampleAppFixture : public AppFixture {
protected:
    SampleAppFixture() : AppFixture(true) {}
};

}  // namespace orv::test
