// The media steps on the run: the one place in this folder's engines where
// their context is taken from the program's global one. The windows call the
// steps by these names.
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "dictionary/PictureHandover.h"
#include "media/AUDIO.h"
#include "media/EntryMedia.h"
#include "media/EntryPicture.h"
#include "media/ImportChoice.h"
#include "media/RecordingFile.h"
#include "media/SoundRecorderWindow.h"
#include "platform/Ui.h"

namespace orv {

// Members are filled by position, so this list must keep the order in which MediaContext declares
// them. The run's states go in as references, so what a step writes there outlasts the context.
// The two windows are lambdas, so neither is looked up or created until a step calls for it.
media::MediaContext media::MediaContext::fromRun() {
    AppContext& a = app();
    return {a.data().rsCommand1(),
            a.state<PictureHandover>(),
            a.state<ImportChoice>(),
            a.state<media::RecordingFile>(),
            a.audio(),
            a.shell(),
            a.settings(),
            a.programFolder(),
            orv::ui(),
            [] { form<AUDIO>().showModal(); },
            [](const QString& realPath) { SoundRecorderWindow::openFor(realPath); }};
}

// The context and the EntryMedia are temporaries that end with the call. Whatever must carry over
// to the next call has to live in the run's states or in the entry row.
media::MediaResult Entry_Audio_Play_Record(const media::AudioMediaSpec& spec, const media::MediaWindow& window) {
    return media::EntryMedia(media::MediaContext::fromRun()).playOrRecord(spec, window);
}

// Enters at the record step directly, on a context built the same way as for playOrRecord.
media::MediaResult Record_Audio_File(const media::AudioMediaSpec& spec, const media::MediaWindow& window) {
    return media::EntryMedia(media::MediaContext::fromRun()).record(spec, window);
}

media::MediaResult Multimedia_Play_Import(const media::MultimediaSpec& spec, const media::MediaWindow& window) {
    return media::EntryMedia(media::MediaContext::fromRun()).playOrImport(spec, window);
}

media::MediaResult Import_Media_File(const media::MultimediaSpec& spec, const media::MediaWindow& window) {
    return media::EntryMedia(media::MediaContext::fromRun()).importFile(spec, window);
}

// Returns nothing, so a caller gets no MediaResult to act on here.
void Sound_Recorder_Launch(const QString& storedPath) {
    media::EntryMedia(media::MediaContext::fromRun()).launchRecorder(storedPath);
}

// The device goes in as a function that asks the program for it at each use, while the program
// folder is read once, now.
MciDevice* newMmcAudio(QObject* parent) {
    return media::newMmcAudio(
        parent, []() -> AudioDevice& { return app().audio(); }, app().programFolder());
}

// ---- pictures ----------------------------------------------------------------------------

namespace media::picture {

EntryPicture EntryPicture::fromRun() { return EntryPicture(app().programFolder(), ui()); }

// These free functions build a fresh EntryPicture for each call, so no picture state is held
// between calls.
long display(PictureBox& box, const QString& fullPath) { return EntryPicture::fromRun().display(box, fullPath); }

// The caller's multimedia99 string is passed by reference, so the step can change it.
void showWithFallback(PictureBox& box, QString& multimedia99, const db::Recordset& entry) {
    EntryPicture::fromRun().showWithFallback(box, multimedia99, entry);
}

void sizeInto(QWidget& target, const QString& fullPath) { EntryPicture::fromRun().sizeInto(target, fullPath); }

}  // namespace media::picture
}  // namespace orv
