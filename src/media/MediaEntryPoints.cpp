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

MediaContext MediaContext::fromRun() {
    AppContext& a = app();
    return {a.data().rsCommand1(),
            a.state<PictureHandover>(),
            a.state<ImportChoice>(),
            a.state<RecordingFile>(),
            a.audio(),
            a.shell(),
            a.settings(),
            a.programFolder(),
            orv::ui(),
            [] { form<AUDIO>().showModal(); },
            [](const QString& realPath) { SoundRecorderWindow::openFor(realPath); }};
}

MediaResult Entry_Audio_Play_Record(const AudioMediaSpec& spec, const MediaWindow& window) {
    return EntryMedia(MediaContext::fromRun()).playOrRecord(spec, window);
}

MediaResult Record_Audio_File(const AudioMediaSpec& spec, const MediaWindow& window) {
    return EntryMedia(MediaContext::fromRun()).record(spec, window);
}

MediaResult Multimedia_Play_Import(const MultimediaSpec& spec, const MediaWindow& window) {
    return EntryMedia(MediaContext::fromRun()).playOrImport(spec, window);
}

MediaResult Import_Media_File(const MultimediaSpec& spec, const MediaWindow& window) {
    return EntryMedia(MediaContext::fromRun()).importFile(spec, window);
}

void Sound_Recorder_Launch(const QString& storedPath) {
    EntryMedia(MediaContext::fromRun()).launchRecorder(storedPath);
}

MciDevice* newMmcAudio(QObject* parent) {
    return newMmcAudio(
        parent, []() -> AudioDevice& { return app().audio(); }, app().programFolder());
}

// ---- pictures ----------------------------------------------------------------------------

namespace picture {

EntryPicture EntryPicture::fromRun() { return EntryPicture(app().programFolder(), ui()); }

long display(PictureBox& box, const QString& fullPath) { return EntryPicture::fromRun().display(box, fullPath); }

void showWithFallback(PictureBox& box, QString& multimedia99, const db::Recordset& entry) {
    EntryPicture::fromRun().showWithFallback(box, multimedia99, entry);
}

void sizeInto(QWidget& target, const QString& fullPath) { EntryPicture::fromRun().sizeInto(target, fullPath); }

}  // namespace picture
}  // namespace orv
