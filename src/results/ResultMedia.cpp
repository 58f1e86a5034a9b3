/*
 * Describes for each language where its recordings and videos are stored and how the user is asked
 * about a missing one, and passes these descriptions to the media code. The spec builders only
 * gather column names, folders and texts from the language table; playing and recording go through
 * EntryMedia on the context of the running program. The search box functions reach the main window
 * through a hook in the application state, so this code does not depend on that window.
 */
#include "results/ResultMedia.h"

#include <QLineEdit>

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "results/ResultSeams.h"

namespace orv::results {

namespace {

QString soundFolder(const LanguageInfo& l) {
    // The English recordings have always been written under "\sound\".
    return (l.id == Lang::English ? QStringLiteral("\\sound\\") : QStringLiteral("\\Sound\\")) + l.name +
           QLatin1Char('\\');
}

// How the questions name a language.
QString spokenName(Lang lang) { return lang == Lang::MyLang ? QStringLiteral("Other_Lang") : language(lang).name; }

}  // namespace

AudioMediaSpec resultAudioSpec(Lang lang, Recording kind) {
    const LanguageInfo& l = language(lang);
    AudioMediaSpec s;
    if (kind == Recording::Pronunciation) {
        s.column = l.soundColumn;
        s.flagColumn = l.soundFlag;
        s.folder = soundFolder(l);
        s.filePart = l.name + QStringLiteral(".wav");
        // The wording differs by language: English and Yoruba ask with "audio", the others with
        // "Audio".
        const bool lower = lang == Lang::English || lang == Lang::Yoruba;
        s.question = QStringLiteral("No %1 Data Found, RECORD %2 audio File?")
                         .arg(lower ? QStringLiteral("audio") : QStringLiteral("Audio"), spokenName(lang));
    } else {
        s.column = l.dialogColumn;
        s.flagColumn = l.dialogFlag;
        // Dialogues get a subfolder and a "d" before the file name, which keeps them apart from
        // the pronunciation of the same language.
        s.folder = soundFolder(l) + QStringLiteral("dialog\\");
        s.filePart = lang == Lang::English ? QStringLiteral("dEnglishsound.wav")
                                           : QStringLiteral("d") + l.name + QStringLiteral(".wav");
        s.question = QStringLiteral("No Audio Data Found, RECORD %1 Dialogue Audio File?").arg(spokenName(lang));
    }
    s.title = QStringLiteral("Play Audio");
    return s;
}

MultimediaSpec resultMultimediaSpec(Lang lang) {
    const LanguageInfo& l = language(lang);
    MultimediaSpec s;
    s.column = l.videoColumn;
    s.flagColumn = l.videoFlag;
    s.folder = (lang == Lang::English ? QStringLiteral("\\video\\") : QStringLiteral("\\Video\\")) + l.name +
               QLatin1Char('\\');
    s.languageTag = l.tag;
    // Only English sets a question and a title and asks for the import on any lookup error; for
    // the other languages these fields keep their defaults.
    if (lang == Lang::English) {
        s.question = QStringLiteral("No MultiMedia Data Found, IMPORT English(V1) MultiMedia File?");
        s.title = QStringLiteral("Play Audio");
        s.importOnAnyLookupError = true;
    }
    return s;
}

// Column, folder and file name agree with the pronunciation case of resultAudioSpec, so both reach
// the same recording. Change them together.
RecorderMediaSpec recorderSpec(Lang lang) {
    const LanguageInfo& l = language(lang);
    RecorderMediaSpec s;
    s.column = l.soundColumn;
    s.folder = soundFolder(l);
    s.filePart = l.name + QStringLiteral(".wav");
    s.question = QStringLiteral("No Audio Data Found, RECORD %1 audio File?").arg(spokenName(lang));
    s.title = QStringLiteral("Play Audio");
    return s;
}

MediaResult playOrRecordSound(Lang lang, const std::function<void()>& focus) {
    MediaWindow w;
    w.focusSink = focus;
    return EntryMedia(MediaContext::fromRun()).recorderPlayRecord(recorderSpec(lang), w);
}

// The recording is launched once before the first question, then again for each Yes. The column is
// read on every pass, so a changed path or row is picked up. An AppError ends the repeats with a
// message, and the focus callback still runs a last time.
void replaySound(Lang lang, const std::function<void()>& focus) {
    const QString column = language(lang).soundColumn;
    EntryMedia media(MediaContext::fromRun());
    try {
        do {
            if (focus) focus();
            media.launchRecorder(media.context().entries.text(column));
        } while (ui().MsgBox(QStringLiteral("Do you want to replay Audio?"), mb::YesNo | mb::Question,
                             QStringLiteral("Audio Search and Play")) == mb::Yes);
    } catch (const AppError& e) {
        ui().MsgBox(QStringLiteral("Error Message  ") + e.description(), mb::OKOnly);
    }
    if (focus) focus();
}

void refreshAvailabilityQuietly() {
    for (Lang lang : {Lang::Yoruba, Lang::English, Lang::Ibo, Lang::Hausa})
        for (MediaKind kind : {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia}) {
            // The try sits inside both loops, so a failure for one pair does not keep the other
            // eleven from being refreshed.
            try {
                refreshAvailability(lang, kind);
            } catch (const AppError&) {
                // No current row: the box stays cleared.
            }
        }
}

// Gives null both when no hook is set and when the hook has no box to offer. Callers must check
// for it, as the two functions below do: reading then yields an empty text, and writing does
// nothing.
QLineEdit* mainSearchBox() {
    const auto& hook = app().state<ResultSeams>().mainSearchBox;
    return hook ? hook() : nullptr;
}

QString mainSearchBoxText() {
    QLineEdit* t = mainSearchBox();
    return t ? t->text() : QString();
}

void setMainSearchBoxText(const QString& text) {
    if (QLineEdit* t = mainSearchBox()) t->setText(text);
}

}  // namespace orv::results
