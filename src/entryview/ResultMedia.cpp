/*
 * Supplies the result windows with media specs, sound playing, availability refreshes and access
 * to the main window's search box. The spec functions all read the Result rows of the media button
 * table; playing and replaying each build an EntryMedia on the run's context and work on its
 * current entry.
 */
#include "entryview/ResultMedia.h"

#include <QLineEdit>

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "media/MediaButtonTable.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "entryview/ResultContext.h"

namespace orv::entryview {

namespace {

// Bridges the window's two recording kinds to the media layer's; a value other than Pronunciation
// counts as a dialogue.
MediaKind mediaKind(Recording kind) {
    return kind == Recording::Pronunciation ? MediaKind::Audio : MediaKind::Dialogue;
}

}  // namespace

media::AudioMediaSpec resultAudioSpec(Lang lang, Recording kind) {
    return media::audioButtonSpec(media::MediaButtonWindow::Result, lang, mediaKind(kind));
}

media::MultimediaSpec resultMultimediaSpec(Lang lang) { return media::multimediaButtonSpec(media::MediaButtonWindow::Result, lang); }

media::RecorderMediaSpec recorderSpec(Lang lang) { return media::recorderButtonSpec(media::MediaButtonWindow::Result, lang, MediaKind::Audio); }

media::MediaResult playOrRecordSound(Lang lang, const std::function<void()>& focus) {
    media::MediaWindow w;
    w.focusSink = focus;
    return media::EntryMedia(media::MediaContext::fromRun()).recorderPlayRecord(recorderSpec(lang), w);
}

void replaySound(Lang lang, const std::function<void()>& focus) {
    // Only the column name is fixed here; the path is read from the current row again on each pass
    // of the loop.
    const QString column = language(lang).soundColumn;
    media::EntryMedia media(media::MediaContext::fromRun());
    try {
        do {
            // The question box takes the focus, so it is put back before each launch, and once
            // more after the loop.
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
            // The try sits inside both loops so that one failing box skips only itself.
            try {
                refreshAvailability(lang, kind);
            } catch (const AppError&) {
                // No current row: the box stays cleared.
            }
        }
}

media::AudioLoopContext windowLoopContext() { return ResultContext::fromRun().loopContext(); }

// Looked up at each call and not kept, since the main window may come and go; callers must expect
// null.
QLineEdit* mainSearchBox() {
    return app().services().mainSearchBox();
}

QString mainSearchBoxText() {
    QLineEdit* t = mainSearchBox();
    // A missing box reads as empty text, so callers cannot tell it from a box left blank.
    return t ? t->text() : QString();
}

void setMainSearchBoxText(const QString& text) {
    if (QLineEdit* t = mainSearchBox()) t->setText(text);
}

}  // namespace orv::entryview
