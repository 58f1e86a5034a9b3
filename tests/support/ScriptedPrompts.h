#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/TranslationPrompts.h"

namespace orv::test {

// Translation prompts answered from a script. Every message is recorded;
// choices are answered in order (nullopt = the window was closed). A choice
// the script did not expect fails the test and answers as a close would.
class ScriptedPrompts : public TranslationPrompts {
public:
    struct Shown {
        QString kind;  // "info" or "choice"
        QString message;
        PromptAudio audio;
    };

    ScriptedPrompts& answer(std::optional<QString> choice) {
        answers_.push_back(std::move(choice));
        return *this;
    }

    void info(const QString& message, const PromptAudio& audio = {}) override {
        shown_.push_back({QStringLiteral("info"), message, audio});
    }

    std::optional<QString> choice(const QString& message, const PromptAudio& audio = {}) override {
        shown_.push_back({QStringLiteral("choice"), message, audio});
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected choice prompt: " << message.toStdString();
            return std::nullopt;
        }
        std::optional<QString> a;
        a.swap(answers_.front());
        answers_.pop_front();
        return a;
    }

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList messages() const {
        QStringList out;
        for (const auto& s : shown_) out << s.message;
        return out;
    }
    bool done() const { return answers_.empty(); }

private:
    std::deque<std::optional<QString>> answers_;
    std::vector<Shown> shown_;
};

}  // namespace orv::test
