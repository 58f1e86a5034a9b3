#include "translation/TranslationWindowMedia.h"

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv::translation {

MediaResult playTranslatedAudio(const QString& stored, const MediaWindow& w) {
    if (Media_File_Exists(stored)) return playRecording(app().programFolder() + stored, w);
    // Every button and every language asks the same question.
    if (ui().MsgBox(QStringLiteral("No audio Data Found, RECORD Yoruba audio File?"), mb::YesNo | mb::Question,
                    QStringLiteral("Play Audio")) != mb::Yes) {
        if (w.focusSink) w.focusSink();
        return MediaResult::Declined;
    }
    ui().MsgBox(QStringLiteral(" Record Audio file after processing this translation."), mb::OKOnly);
    return MediaResult::Declined;
}

EntrySound::EntrySound(db::Recordset& rs, QString programFolder, std::function<void()> focusSink, RecorderLaunch launch)
    : rs_(rs), programFolder_(std::move(programFolder)), focusSink_(std::move(focusSink)), launch_(std::move(launch)) {}

void EntrySound::focus() const {
    if (focusSink_) focusSink_();
}

void EntrySound::speak(Lang lang) {
    const QString stored = rs_.text(language(lang).soundColumn);  // raises without a current entry
    if (Media_File_Exists(stored)) {
        focus();
        launch_(stored);
        focus();
        return;
    }
    const QString full = programFolder_ + stored;
    if (ui().MsgBox(QStringLiteral("Audio File: ") + full +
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
    prepareRecordingFile(stored);
    focus();
    if (lang != Lang::Yoruba) launch_(stored);
    focus();
}

}  // namespace orv::translation
