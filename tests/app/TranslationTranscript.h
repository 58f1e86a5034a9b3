#pragma once

#include <QHash>
#include <QStringList>
#include <optional>

#include "dictionary/TranslationPrompts.h"
#include "platform/Ui.h"
#include "translation/IntoEnglishEngine.h"

namespace orv::test {

// Every exchange of a translation run with the user, written down in order;
// the first question of a kind is answered "1", a repeat of it gives up, so
// no refusal loops.
class Transcript : public Ui, public TranslationPrompts {
public:
    QStringList lines;

    int MsgBox(const QString& message, int, const QString& title) override {
        lines << QStringLiteral("box ") + title + u':' + message;
        return mb::OK;
    }
    QString InputBox(const QString& prompt, const QString&, const QString&) override {
        lines << QStringLiteral("input ") + prompt;
        return firstTime(prompt) ? QStringLiteral("1") : QString();
    }
    FileChoice ShowOpen(const QString&, const QString&) override { return {}; }
    int showModal(QDialog&) override { return 0; }
    void setBusyPointer(bool) override {}
    void info(const QString& message, const PromptAudio&) override { lines << QStringLiteral("info ") + message; }
    std::optional<QString> choice(const QString& message, const PromptAudio&) override {
        lines << QStringLiteral("choice ") + message;
        if (firstTime(message)) return QStringLiteral("1");
        return std::nullopt;
    }

private:
    bool firstTime(const QString& prompt) { return asked_[prompt]++ == 0; }
    QHash<QString, int> asked_;
};

// The translation field and the output field, without the main window.
class TranscriptFields : public translation::TranslationView {
public:
    QString t1, t2, capture;
    BusyCounter counter;
    QString text1() const override { return t1; }
    void setText1(const QString& text) override { t1 = text; }
    QString text2() const override { return t2; }
    void setText2(const QString& text) override { t2 = text; }
    QString engcapture() const override { return capture; }
    BusyCounter& busy() override { return counter; }
};

}  // namespace orv::test
