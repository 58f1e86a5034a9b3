#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "media/MediaContext.h"
#include "platform/Paths.h"

class QObject;

namespace orv {

class AppError;
class MciDevice;

namespace media {

// The play, record and import steps of an entry's media, shared by every
// window that has media buttons: the main window, the search result window,
// the maintenance window and the translation information window. Each window
// passes what differs (its columns, folder spelling, file part, question and
// title, its multimedia control, its picture step and its focus sink); the
// steps themselves are written once here.
//
// All steps work on the current row of the entry recordset of their context
// and on files inside its program folder. A row never claims a
// file that is not there: the file is copied or prepared first, then the
// path and "YES" are written; when anything fails, the pending row change is
// cancelled, a file made by the failed step is removed, and the user is told.

// What a window lends to the shared steps.
struct MediaWindow {
    // The window's multimedia control (its `mmcAudio`); plays recordings.
    // May be null for windows that only record or import.
    MciDevice* mmc = nullptr;
    // Moves the focus to the window's neutral button (`Option4`) after every
    // action. May be empty.
    std::function<void()> focusSink;
    // The window's picture step (the main window's `Picture1_Click`, the
    // result window's own), run after `Multimedia99` is set. May be empty.
    std::function<void()> showPicture;
    // The result window leaves the button's language tag in `exttest` after
    // showing or opening a file; the main window leaves the file's extension.
    bool tagAfterShow = false;
    // The result window empties `English_Vfile` and `English_Vpath_name`
    // when a multimedia button ends; the main window keeps the last choice.
    bool forgetImportChoice = false;
};

// One recording of an entry (a pronunciation or a dialogue in one language).
struct AudioMediaSpec {
    QString column;      // sound column, e.g. "Yorubasound"
    QString flagColumn;  // availability flag, e.g. "Yoruba_Multi_Ind"; "" for MyLang
    QString folder;      // folder as this window writes it, e.g. "\\Sound\\Yoruba\\dialog\\"
    QString filePart;    // after the entry number, e.g. "Yoruba.wav", "dEnglishsound.wav"
    QString question;    // asked when the recording is missing
    QString title = QStringLiteral("Play Audio");
    // The main window's Yoruba dialogue button ends any sound first ("Stop"
    // and "Close" before anything else).
    bool stopFirst = false;
};

// One multimedia file of an entry (a picture, a document or a video).
struct MultimediaSpec {
    QString column;       // e.g. "Yorubavideo"
    QString flagColumn;   // e.g. "mYoruba_Multi_Ind"
    QString folder;       // as this window writes it, e.g. "\\Video\\Yoruba\\", "\\video\\English\\"
    QString languageTag;  // "yoruba", "ibo", "hausa", "english"
    QString question = QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?");
    QString title = QStringLiteral("Play Multimedia or Any File");
    // The English buttons offer the import after every failed look-up; the
    // others offer it for a missing file or folder, and for a stored path
    // that names a folder (a folder is no file), and report a path that
    // leaves the program folder.
    bool importOnAnyLookupError = false;
    // A stored path that leads outside the program folder counts as a
    // missing file as well: the import offer replaces it.
    bool unusablePathIsMissing = false;
    // The main window's English button also gives up when `file_cancel`
    // holds "YES".
    bool honourFileCancel = false;
};

// The MyLang recordings, which open in the sound recorder.
struct RecorderMediaSpec {
    QString column;    // "MyLangsound" or "dMyLangsound"
    QString folder;    // default folder when the column is empty: "\\Sound\\MyLang\\"
    QString filePart;  // default file part: "MyLang.wav", "dMyLang.wav"
    QString question;  // asked when the recording is missing
    QString title = QStringLiteral("Play Audio");
};

enum class MediaResult {
    Played,          // the recording was found and played
    RecorderOpened,  // the recording was opened in the sound recorder
    Recorded,        // the file was prepared and the recording window was shown
    Shown,           // a picture was shown in the window's picture box
    Opened,          // a non-picture file was handed to the desktop
    Imported,        // a chosen file was copied in and the row updated
    Declined,        // the user answered No or cancelled the file dialog
    Failed,          // a step failed; the user was told, nothing was claimed
};

// The shared steps, on the context they are given. Every step resolves the
// stored path it reads once (fs::MediaFile) and hands that value on.
class EntryMedia {
public:
    explicit EntryMedia(MediaContext context);

    const MediaContext& context() const { return ctx_; }
    // A stored path (Null reads as "") resolved against the program folder.
    fs::MediaFile file(const QVariant& stored) const;

    // Play-or-record of one recording: plays the file through the window's
    // multimedia control when it exists, otherwise asks `spec.question` and
    // on Yes runs record(). A recording that exists but cannot be played
    // (not a WAV file, no sound device) is reported, never overwritten.
    MediaResult playOrRecord(const AudioMediaSpec& spec, const MediaWindow& window);

    // Plays `recording` through the window's multimedia control, from its
    // start; the control is given the file's full path. The focus moves to
    // the window's neutral button first. A failure while playing is tried
    // once more; a file that is no sound, or a machine without sound, is
    // told at once. Returns Played, or Failed after telling the user.
    MediaResult playRecording(const fs::MediaFile& recording, const MediaWindow& window);

    // The recording step, without a question: builds the path (spec.folder,
    // the entry number, spec.filePart), lays the blank template
    // "\sound\myvoice.wav" down there unless a recording already lies at
    // that path, writes the path and "YES" and saves the row, moves the
    // focus, sets `RecordingFile::AUDIODATA` and shows the
    // recording window modally.
    MediaResult record(const AudioMediaSpec& spec, const MediaWindow& window);

    // Play-or-import of one multimedia file: a picture is shown through the
    // window's picture step, any other file is opened by the desktop, a
    // missing file leads to the question and, on Yes, to importFile().
    MediaResult playOrImport(const MultimediaSpec& spec, const MediaWindow& window);

    // The import step, without a question: the open-file dialog, then the
    // chosen file copied to spec.folder + entry number + "_" + its name, then
    // the path and "YES" written and the row saved. Leaves the choice in
    // `English_Vfile` (name) and `English_Vpath_name` (full path), both ""
    // after a cancel.
    MediaResult importFile(const MultimediaSpec& spec, const MediaWindow& window);

    // Opens the sound recorder on a recording: our own recorder window, one
    // per file and brought to the front when already open, or the program
    // that the settings name, started with the file's real path as its one
    // argument. Raises AppError when the file is not there or the recorder
    // cannot be started.
    void launchRecorder(const fs::MediaFile& recording);
    void launchRecorder(const QString& storedPath);

    // Play-or-record in the sound recorder (the MyLang buttons): opens the
    // recording when it exists; otherwise asks and, on Yes, lays the
    // template down and opens it. An empty column gets the default path
    // spec.folder + entry number + spec.filePart, stored once the file is
    // there.
    MediaResult recorderPlayRecord(const RecorderMediaSpec& spec, const MediaWindow& window);

    // The recorder step without a question (the maintenance window asks its
    // own): lays the template down at the stored path (never over an
    // existing recording) and opens the recorder on it.
    MediaResult recorderRecord(const RecorderMediaSpec& spec, const MediaWindow& window);

private:
    fs::PathResolver resolver() const { return fs::PathResolver(ctx_.programFolder); }
    void focusSink(const MediaWindow& w) const;
    bool asked(const QString& question, const QString& title, const MediaWindow& w) const;
    void tell(const AppError& e) const;
    void writeMediaRow(const QString& column, const QString& flagColumn, const QString& stored, bool removeOnFailure);
    MediaResult showOrOpen(const MultimediaSpec& spec, const MediaWindow& w, const fs::MediaFile& f);

    MediaContext ctx_;
};

// Lays the blank recording template down at `stored` inside `programFolder`,
// unless a recording already lies there. Returns true when it made a new
// file. Raises AppError (in the user's terms) when the path leaves the
// program folder or names a folder, the template is missing, or the copy
// fails.
bool prepareRecordingFile(const fs::PathResolver& programFolder, const QString& stored);

// A multimedia control (`mmcAudio`) owned by `parent`, on the sound device
// that `audio` gives at each command and on `programFolder`.
MciDevice* newMmcAudio(QObject* parent, std::function<AudioDevice&()> audio, const QString& programFolder);

// The extension that the multimedia buttons leave in `exttest`: the last
// extension of the stored path, lower-case ("" when there is none).
QString mediaExtension(const QString& storedPath);

}  // namespace media

// ---- the windows' entry points -----------------------------------------------------------
// Each runs one step on the run's context (MediaContext::fromRun()).

// Play-or-record of one recording (EntryMedia::playOrRecord).
media::MediaResult Entry_Audio_Play_Record(const media::AudioMediaSpec& spec, const media::MediaWindow& window);
// The recording step (EntryMedia::record).
media::MediaResult Record_Audio_File(const media::AudioMediaSpec& spec, const media::MediaWindow& window);
// Play-or-import of one multimedia file (EntryMedia::playOrImport).
media::MediaResult Multimedia_Play_Import(const media::MultimediaSpec& spec, const media::MediaWindow& window);
// The import step (EntryMedia::importFile).
media::MediaResult Import_Media_File(const media::MultimediaSpec& spec, const media::MediaWindow& window);
// Opens the sound recorder on a stored path (EntryMedia::launchRecorder).
void Sound_Recorder_Launch(const QString& storedPath);
// A multimedia control on the run's sound device and program folder.
MciDevice* newMmcAudio(QObject* parent);

}  // namespace orv
