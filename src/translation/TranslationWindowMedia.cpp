/*
 * Plays a recording whose path is handed in, and opens or creates the pronunciation file of the
 * current entry. playTranslatedAudio() serves the play buttons and makes no file. EntrySound takes
 * the path from the recordset's current row instead, so the caller must have moved to the right
 * entry first. It opens a file that exists and asks before it lays down a missing one.
 */
#include "translation/TranslationWindowMedia.h"

#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv::translation {

media::MediaResult playTranslatedAudio(media::EntryMedia& media, const QString& stored, const media::MediaWindow& w) {
    const fs::MediaFile recording = media.file(stored);
    if (recording.exists()) return media.playRecording(recording, w);
    Ui& ui = media.context().ui;
    // Every button and every language asks the same question.
    if (ui.MsgBox(QStringLiteral("No audio Data Found, RECORD Yoruba audio File?"), mb::YesNo | mb::Question,
                  QStringLiteral("Play Audio")) != mb::Yes) {
        if (w.focusSink) w.focusSink();
        return media::MediaResult::Declined;
    }
    // A Yes also ends as Declined, since nothing was played.
    ui.MsgBox(QStringLiteral(" Record Audio file after processing this translation."), mb::OKOnly);
    return media::MediaResult::Declined;
}

EntrySound::EntrySound(db::Recordset& rs, QString programFolder, Ui& ui, std::function<void()> focusSink,
                       RecorderLaunch launch)
    : rs_(rs),
      programFolder_(std::move(programFolder)),
      ui_(ui),
      focusSink_(std::move(focusSink)),
      launch_(std::move(launch)) {}

void EntrySound::focus() const {
    if (focusSink_) focusSink_();
}

void EntrySound::speak(Lang lang) {
    const fs::PathResolver folder(programFolder_);
    // Raises without a current entry.
    const fs::MediaFile recording(folder, rs_.text(language(lang).soundColumn));
    const QString& stored = recording.stored();
    // This branch returns before prepareRecordingFile() can be reached, which is what keeps an
    // existing recording from being replaced.
    if (recording.exists()) {
        focus();
        launch_(stored);
        focus();
        return;
    }
    if (ui_.MsgBox(QStringLiteral("Audio File: ") + recording.fullPath() +
                       QStringLiteral("   Not Found, please create audio file displayed and save in path specified"),
                   mb::YesNo | mb::Question, QStringLiteral("Speak")) != mb::Yes) {
        focus();
        return;
    }
    // An empty path names the program folder itself: there is no file to make.
    if (vb::Trim(stored).isEmpty())
        throw AppError(
            err::PathFileAccess, QStringLiteral("Speak"),
            QStringLiteral("The entry has no %1 sound path; no recording was made.").arg(language(lang).caption));
    // The file must be in place before the launch below, which opens the recorder on that path.
    media::prepareRecordingFile(folder, stored);
    focus();
    // For Yoruba the search's record step launches the recorder after this method returns; a
    // launch here as well would open it twice.
    if (lang != Lang::Yoruba) launch_(stored);
    focus();
}

}  // namespace orv::translation
