#pragma once

#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "dictionary/DataEnvironment.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "support/AppFixture.h"
#include "support/ScriptedPrompts.h"
#include "text/SearchKeys.h"
#include "translation/FromEnglishTranslation.h"
#include "translation/TranslationAudio.h"
#include "translation/TranslationHandBack.h"

namespace orv::test {

// Scripted translation windows that also note the main window's busy
// counter at every showing, so a test can tell that the busy pointer is off
// while a window waits for the user.
class CountingPrompts : public ScriptedPrompts {
public:
    explicit CountingPrompts(const BusyCounter& busy) : busy_(busy) {}
    void info(const QString& message, const PromptAudio& audio = {}) override {
        busyWhileShown.push_back(busy_.value());
        ScriptedPrompts::info(message, audio);
    }
    std::optional<QString> choice(const QString& message, const PromptAudio& audio = {}) override {
        busyWhileShown.push_back(busy_.value());
        return ScriptedPrompts::choice(message, audio);
    }
    std::vector<int> busyWhileShown;

private:
    const BusyCounter& busy_;
};

// An empty dictionary, entries stored the way a save stores them (lower
// case, search keys, `ptag` = length, `searchtag` one blank), and a
// translation engine over it with scripted windows.
class FromEnglishFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Entries go in without waiting for the disk at every row.
        writer.emplace(db::Connection::open(databasePath()));
        writer->exec(QStringLiteral("PRAGMA synchronous=OFF"));
        audio = std::make_unique<translation::TranslationAudio>(ctx->data(), folder(), app().state<TranslationHandBack>());
        engine = std::make_unique<translation::FromEnglishTranslation>(ctx->data(), prompts, *ui, busy, *audio);
    }

    // A null translation is passed as std::nullopt (or {}); "" is stored as "".
    using Text = std::optional<QString>;
    qint64 entry(const QString& english, const Text& yorubaText = {}, const Text& iboText = {},
                 const Text& hausaText = {}, const Text& myLangText = {}, const QString& description = {}) {
        auto v = [](const std::optional<QString>& s) { return s ? QVariant(*s) : QVariant(); };
        const text::EntrySearchKeys keys = text::entrySearchKeys(
            english, yorubaText.value_or(QString()), iboText.value_or(QString()), hausaText.value_or(QString()));
        writer->exec(QStringLiteral("INSERT INTO ENGYOR (English, English_search, Yoruba, Ibo, Hausa, MyLang, "
                                    "English_desc, ptag, searchtag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ' ')"),
                     {english, keys.english, v(yorubaText), v(iboText), v(hausaText), v(myLangText), description,
                      english.size()});
        return writer->lastInsertId();
    }
    QString databasePath() const { return folder() + QStringLiteral("/Divi_2000.mdb"); }
    qint64 yoruba(const QString& english, const QString& translation) { return entry(english, translation); }

    // The output as the finish leaves it, after its second write (the end
    // word gone), without the output field's own handling.
    std::optional<QString> translate(Lang target, translation::Method method, const QString& input) {
        const auto written = engine->translate(target, method, input);
        if (!written) return written;
        return translation::FromEnglishTranslation::withoutEndWord(*written).value_or(*written);
    }
    std::optional<QString> automatic(Lang target, const QString& input) {
        return translate(target, translation::Method::Automatic, input);
    }
    std::optional<QString> interactive(Lang target, const QString& input) {
        return translate(target, translation::Method::Interactive, input);
    }

    std::optional<db::Connection> writer;
    BusyCounter busy;
    CountingPrompts prompts{busy};
    std::unique_ptr<translation::TranslationAudio> audio;
    std::unique_ptr<translation::FromEnglishTranslation> engine;
};

}  // namespace orv::test
