/*
 * Ties the media columns of the current dictionary entry to files below the program folder: it
 * plays, shows or opens the file a column names, or asks and then records or imports one. The
 * three flows share a shape: look up the stored path, present the file if it exists, otherwise ask
 * and create it. New files are put in place before the row is saved, and a failed save removes a
 * file made for it. Helpers raise AppError; the flows turn it into a message and a MediaResult,
 * while launchRecorder lets it through to its caller.
 */
#include "media/EntryMedia.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include "dictionary/Availability.h"
#include "dictionary/FolderLayout.h"
#include "dictionary/PictureHandover.h"
#include "media/ImportChoice.h"
#include "media/RecordingFile.h"
#include "platform/AppError.h"
#include "platform/AudioDevice.h"
#include "platform/AudioMci.h"
#include "platform/Recordset.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "platform/WavFile.h"

namespace orv::media {

namespace {

const QString kSource = QStringLiteral("Media");

// Stored paths may use backslashes, which QFileInfo does not split at on every platform, so they
// are turned first: "Sounds\12_a.wav" is shown as "12_a.wav".
QString shownName(const QString& stored) {
    QString s = stored;
    s.replace(u'\\', u'/');
    return QFileInfo(s).fileName();
}

// The number that begins the entry's media file names. Raises a plain
// message when there is no entry or it has not been saved yet.
QString entryNumber(const db::Recordset& rs) {
    if (!rs.hasCurrent())
        throw AppError(err::NoCurrentRecord, kSource,
                       QStringLiteral("There is no current entry; choose an entry first."));
    const QVariant id = rs.value(u"EngID");
    if (id.isNull())
        throw AppError(err::NoCurrentRecord, kSource,
                       QStringLiteral("The entry has not been saved yet; save it before adding its media."));
    return QString::number(id.toLongLong());
}

// Copies `from` onto the target of stored path `stored`; tells what went
// wrong in the user's terms.
void copyInto(const fs::PathResolver& r, const QString& from, const QString& stored, const QString& what) {
    // The result is empty when the stored path does not resolve to a place that may be written;
    // nothing is copied then.
    const auto target = r.forWrite(stored);
    if (!target)
        throw AppError(err::PathFileAccess, kSource,
                       QStringLiteral("\"%1\" is not a place inside the program folder.").arg(stored));
    try {
        fs::copyFile(from, *target, true);
    } catch (const AppError& e) {
        // Keeps the closing backslash: in "Sounds\12.wav" it stands at index 6, so the first 7
        // characters, "Sounds\", are taken. A path without one gives -1 + 1 = 0 and thus an empty
        // folder name.
        QString folder = stored.left(stored.lastIndexOf(u'\\') + 1);
        // Each case raises again with the same number, because tell() chooses the form of the
        // message by number; only the wording changes.
        switch (e.number()) {
            case err::PathNotFound:
                throw AppError(
                    e.number(), kSource,
                    QStringLiteral("The folder \"%1\" does not exist in the program folder; %2").arg(folder, what));
            case err::FileNotFound:
                throw AppError(
                    e.number(), kSource,
                    QStringLiteral("The file \"%1\" was not found; %2").arg(QFileInfo(from).fileName(), what));
            default:
                throw AppError(
                    e.number(), kSource,
                    QStringLiteral("\"%1\" could not be written (%2); %3").arg(stored, e.description(), what));
        }
    }
}

void playOn(MciDevice& mmc, const QString& fullPath) {
    mmc.Notify = false;
    mmc.Wait = true;
    mmc.Shareable = false;
    // Closing comes before the new file name, so that Open acts on this file and not on one left
    // open. An AppError from a step here goes to playRecording, whose second attempt runs the
    // whole sequence again.
    mmc.Close();
    mmc.FileName = fullPath;
    mmc.Open();
    mmc.Play();
}

// True when `stored` names a folder inside the program folder.
bool namesFolder(const fs::PathResolver& r, const QString& stored) {
    const auto found = r.existing(stored);
    return found && QFileInfo(*found).isDir();
}

// The name becomes the last part of a stored path, where a separator would turn it into a folder
// and a file. Control characters are refused too: a tab (0x09) is, a space (0x20) is not.
bool badFileName(const QString& name) {
    for (QChar c : name)
        if (c == u'\\' || c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// A name on disk that is not UTF-8 reaches the program with its bad bytes
// replaced, so the chosen path names no file; a name that really holds the
// replacement character names one.
bool unreadableFileName(const ImportChoice& v) {
    return v.English_Vfile.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(v.English_Vpath_name);
}

// The chosen name as a message shows it: control characters and bytes that
// are no text as "?".
QString printableName(const QString& name) {
    // A name holding a tab, such as "a", tab, "b", is shown as "a?b". Only the message is changed,
    // not the name itself.
    return QString(name).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f\\x{fffd}]")),
                                 QStringLiteral("?"));
}

}  // namespace

// The result tells whether a new file came into being. Callers hand it to writeMediaRow, which may
// delete only such a file when the row cannot be saved.
bool prepareRecordingFile(const fs::PathResolver& r, const QString& stored) {
    const auto target = r.forWrite(stored);
    if (!target)
        throw AppError(
            err::PathFileAccess, kSource,
            QStringLiteral("The sound path \"%1\" leaves the program folder; nothing was recorded.").arg(stored));
    const QFileInfo fi(*target);
    if (fi.isFile() && wav::probe(*target)) return false;  // keep the take that is there
    if (fi.isDir())
        throw AppError(err::PathFileAccess, kSource,
                       QStringLiteral("\"%1\" is a folder, not a sound file; nothing was recorded.").arg(stored));
    // A new recording starts as a copy of the blank template, so the recording window or recorder
    // has an existing file to open.
    const QString templ = QString::fromLatin1(kRecordingTemplate);
    const auto source = r.existing(templ);
    if (!source || !QFileInfo(*source).isFile())
        throw AppError(
            err::FileNotFound, kSource,
            QStringLiteral("The blank recording \"%1\" is missing from the program folder; nothing was recorded.")
                .arg(templ));
    // Must be read before the copy, after which the file exists in either case. A file that was
    // there but did not pass the WAV probe is copied over and gives false, so it is not removed
    // later.
    const bool existed = fi.exists();
    copyInto(r, *source, stored, QStringLiteral("nothing was recorded."));
    return !existed;
}

QString mediaExtension(const QString& storedPath) {
    // Both separators count. In "a.b\file" the dot at 1 lies before the separator at 3 and belongs
    // to the folder, so the result is empty; "Pics\12_Cat.JPG" gives "jpg".
    const qsizetype sep = std::max(storedPath.lastIndexOf(u'\\'), storedPath.lastIndexOf(u'/'));
    const qsizetype dot = storedPath.lastIndexOf(u'.');
    if (dot < 0 || dot < sep) return {};
    return storedPath.mid(dot + 1).trimmed().toLower();
}

MciDevice* newMmcAudio(QObject* parent, std::function<AudioDevice&()> audio, const QString& programFolder) {
    auto* m = new MciDevice(std::move(audio), programFolder, parent);
    m->setObjectName(QStringLiteral("mmcAudio"));
    return m;
}

// ---- the engine ---------------------------------------------------------------------

EntryMedia::EntryMedia(MediaContext context) : ctx_(std::move(context)) {}

fs::MediaFile EntryMedia::file(const QVariant& stored) const { return mediaFile(ctx_.programFolder, stored); }

void EntryMedia::focusSink(const MediaWindow& w) const {
    if (w.focusSink) w.focusSink();
}

// The play-or-record and play-or-import questions: No moves the focus on.
bool EntryMedia::asked(const QString& question, const QString& title, const MediaWindow& w) const {
    // On Yes the focus stays where it is, because record, recorderRecord and importFile each move
    // it themselves on all their ways out.
    if (ctx_.ui.MsgBox(question, mb::YesNo | mb::Question, title) == mb::Yes) return true;
    focusSink(w);
    return false;
}

// Sound and file problems are told plainly; anything else in the handlers'
// usual form.
void EntryMedia::tell(const AppError& e) const {
    // The listed numbers carry descriptions that can be shown to the user as they stand, such as
    // those raised by copyInto and entryNumber.
    switch (e.number()) {
        case kErrNoSoundDevice:
        case kErrNotWav:
        case err::FileNotFound:
        case err::PathNotFound:
        case err::PathFileAccess:
        case err::PermissionDenied:
        case err::NoCurrentRecord:
            ctx_.ui.MsgBox(e.description(), mb::Exclamation);
            break;
        default:
            reportError(ctx_.ui, e);
            break;
    }
}

// Writes the media path (and "YES") into the current row and saves it; on
// failure cancels the change, removes a file that was made for it and raises.
void EntryMedia::writeMediaRow(const QString& column, const QString& flagColumn, const QString& stored,
                               bool removeOnFailure) {
    db::Recordset& rs = ctx_.entries;
    try {
        rs.setValue(column, stored);
        // An empty flag column means the caller keeps no flag; recorderRecord uses this.
        if (!flagColumn.isEmpty()) rs.setValue(flagColumn, QStringLiteral("YES"));
        rs.Update();
    } catch (const AppError&) {
        // A failing cancel is swallowed, so the plain throw below still passes on the error that
        // stopped the save.
        try {
            rs.CancelUpdate();
        } catch (const AppError&) {
        }
        // Only a file made for this change goes; a recording or import that was there before stays
        // on disk.
        if (removeOnFailure)
            if (const auto t = resolver().existing(stored)) QFile::remove(*t);
        throw;
    }
}

// ---- recordings -------------------------------------------------------------------

MediaResult EntryMedia::playOrRecord(const AudioMediaSpec& spec, const MediaWindow& w) {
    const db::Recordset& rs = ctx_.entries;
    // Ends whatever the control still plays before the lookup. If that fails, neither playing nor
    // recording is tried.
    if (spec.stopFirst && w.mmc) {
        try {
            w.mmc->Stop();
            w.mmc->Close();
        } catch (const AppError& e) {
            tell(e);
            return MediaResult::Failed;
        }
    }
    // Without a current entry the question is still asked; after a Yes, entryNumber in record()
    // raises the message that an entry must be chosen.
    if (rs.hasCurrent() && w.mmc) {
        const fs::MediaFile recording = file(rs.value(spec.column));
        if (recording.exists()) return playRecording(recording, w);
    }
    if (!asked(spec.question, spec.title, w)) return MediaResult::Declined;
    return record(spec, w);
}

MediaResult EntryMedia::playRecording(const fs::MediaFile& recording, const MediaWindow& w) {
    if (!w.mmc) return MediaResult::Failed;
    // A failure while playing is tried once more; a file that is no sound,
    // or a machine without sound, is told at once.
    for (int attempt = 0;; ++attempt) {
        try {
            focusSink(w);
            playOn(*w.mmc, recording.fullPath());
            return MediaResult::Played;
        } catch (const AppError& e) {
            // Attempt 0 failing with another error goes round the loop once; attempt 1 failing
            // ends it. The user therefore sees at most one message.
            if (attempt > 0 || e.number() == kErrNoSoundDevice || e.number() == kErrNotWav) {
                tell(e);
                return MediaResult::Failed;
            }
        }
    }
}

MediaResult EntryMedia::record(const AudioMediaSpec& spec, const MediaWindow& w) {
    QString stored;
    // Without a sound input nothing could be recorded: nothing is prepared.
    if (!ctx_.audio.hasInput()) {
        ctx_.ui.MsgBox(noSoundDeviceMessage(), mb::Exclamation);
        focusSink(w);
        return MediaResult::Failed;
    }
    try {
        // The parts are joined as they are, so the folder must bring its own separator: "Sounds\",
        // entry 12 and "_E.wav" give "Sounds\12_E.wav".
        stored = spec.folder + entryNumber(ctx_.entries) + spec.filePart;
        // The file comes first, so the row is not saved with a path whose file could not be
        // prepared. `made` is false when a take was already there, which keeps that take if saving
        // fails.
        const bool made = prepareRecordingFile(resolver(), stored);
        writeMediaRow(spec.column, spec.flagColumn, stored, made);
    } catch (const AppError& e) {
        tell(e);
        focusSink(w);
        return MediaResult::Failed;
    }
    focusSink(w);
    // Must be set before the window is shown, because AUDIO::Form_Load reads the file name from
    // it. The two parts are simply joined, so the separator between them has to be in one of them.
    ctx_.recording.AUDIODATA = ctx_.programFolder + stored;
    if (ctx_.showRecordingWindow) ctx_.showRecordingWindow();
    // Says that the file and the row were prepared and the recording step was run; whether the
    // user saved a take in the window is not looked at.
    return MediaResult::Recorded;
}

// ---- the sound recorder -------------------------------------------------------------

void EntryMedia::launchRecorder(const QString& storedPath) { launchRecorder(fs::MediaFile(resolver(), storedPath)); }

void EntryMedia::launchRecorder(const fs::MediaFile& recording) {
    const QString source = QStringLiteral("Sound Recorder");
    // Lookup errors other than a missing folder are reported as a missing file, so tell() shows
    // the description plainly.
    if (!recording.exists())
        throw AppError(recording.error() == err::PathNotFound ? err::PathNotFound : err::FileNotFound, source,
                       QStringLiteral("The sound file \"%1\" was not found.").arg(recording.stored()));
    // A setting of only blanks counts as no program and leads to the callback below;
    // recorderRecord applies the same test when it decides whether a sound input is needed.
    const QString program = ctx_.settings.Sound_Recorder_Program.trimmed();
    if (!program.isEmpty()) {
        if (!ctx_.shell.startProgram(program, {recording.realPath()}))
            throw AppError(err::FileNotFound, source,
                           QStringLiteral("The sound recorder \"%1\" could not be started.").arg(program));
        return;
    }
    if (ctx_.openRecorder) ctx_.openRecorder(recording.realPath());
}

MediaResult EntryMedia::recorderPlayRecord(const RecorderMediaSpec& spec, const MediaWindow& w) {
    const db::Recordset& rs = ctx_.entries;
    if (rs.hasCurrent()) {
        const fs::MediaFile recording = file(rs.value(spec.column));
        // A recording that exists is only opened. If the recorder fails to start, the user is told
        // and no new recording is offered.
        if (recording.exists()) {
            focusSink(w);
            try {
                launchRecorder(recording);
            } catch (const AppError& e) {
                tell(e);
                return MediaResult::Failed;
            }
            return MediaResult::RecorderOpened;
        }
    }
    if (!asked(spec.question, spec.title, w)) return MediaResult::Declined;
    return recorderRecord(spec, w);
}

MediaResult EntryMedia::recorderRecord(const RecorderMediaSpec& spec, const MediaWindow& w) {
    const db::Recordset& rs = ctx_.entries;
    QString stored;
    // Our own recorder needs a sound input; a recorder program of the
    // settings brings its own.
    if (ctx_.settings.Sound_Recorder_Program.trimmed().isEmpty() && !ctx_.audio.hasInput()) {
        ctx_.ui.MsgBox(noSoundDeviceMessage(), mb::Exclamation);
        focusSink(w);
        return MediaResult::Failed;
    }
    try {
        // Fetched even when the row already has a path, because it also raises the message for a
        // missing or unsaved entry before the row is read.
        const QString number = entryNumber(rs);
        stored = rs.text(spec.column);
        const bool fill = vb::Trim(stored).isEmpty();
        // An entry without a path gets the one the add step would have given it.
        if (fill) stored = spec.folder + number + spec.filePart;
        // A path already in the row may come from anywhere, so it is checked before a file is
        // prepared for it.
        if (!fs::PathResolver::isSafe(stored))
            throw AppError(
                err::PathFileAccess, kSource,
                QStringLiteral("The stored sound path \"%1\" leaves the program folder; nothing was recorded.")
                    .arg(stored));
        const bool made = prepareRecordingFile(resolver(), stored);
        // The row is written only when its path was blank; a path that was already there stays as
        // it is. No flag column is passed.
        if (fill) writeMediaRow(spec.column, QString(), stored, made);
    } catch (const AppError& e) {
        tell(e);
        focusSink(w);
        return MediaResult::Failed;
    }
    focusSink(w);
    try {
        launchRecorder(stored);  // the file is there now
    } catch (const AppError& e) {
        tell(e);
        return MediaResult::Failed;
    }
    return MediaResult::RecorderOpened;
}

// ---- multimedia files -----------------------------------------------------------------

// A file of the entry was found: a picture goes to the window's picture
// step, anything else to the desktop.
MediaResult EntryMedia::showOrOpen(const MultimediaSpec& spec, const MediaWindow& w, const fs::MediaFile& f) {
    PictureHandover& v = ctx_.main;
    focusSink(w);
    // First the extension, then, for windows with tagAfterShow, the language tag. Both are in
    // place before showPicture runs, so the window's step sees the final value.
    v.exttest = mediaExtension(f.stored());
    if (isPicturePath(f.stored())) {
        // Tested before the handover, so a file with a picture's extension but unreadable content
        // does not replace the path in Multimedia99.
        if (!QImageReader(f.realPath()).canRead()) {
            ctx_.ui.MsgBox(QStringLiteral("\"%1\" is not a picture that can be shown.").arg(shownName(f.stored())),
                           mb::Exclamation);
            return MediaResult::Failed;
        }
        v.Multimedia99 = f.fullPath();
        if (w.tagAfterShow) v.exttest = spec.languageTag;
        if (w.showPicture) w.showPicture();
        return MediaResult::Shown;
    }
    // The window's step runs for other files too; the empty path keeps it from finding the picture
    // of an earlier entry.
    v.Multimedia99.clear();
    if (w.tagAfterShow) v.exttest = spec.languageTag;
    if (w.showPicture) w.showPicture();
    const long rc = openMediaDocument(ctx_.shell, ctx_.ui, f);
    // Tested on its own first, since 5 is also within the failure range up to 32 and would bring a
    // second message. A result of 32 still fails; 33 counts as opened.
    if (rc == 5) return MediaResult::Failed;  // refused, and the user was told why
    if (rc <= 32) {
        ctx_.ui.MsgBox(
            QStringLiteral("\"%1\" could not be opened: no program on this computer opens files of this kind.")
                .arg(shownName(f.stored())),
            mb::Exclamation);
        return MediaResult::Failed;
    }
    return MediaResult::Opened;
}

MediaResult EntryMedia::playOrImport(const MultimediaSpec& spec, const MediaWindow& w) {
    const db::Recordset& rs = ctx_.entries;
    // Stays Failed in the two branches that only report an error.
    MediaResult result = MediaResult::Failed;
    const fs::MediaFile f = file(rs.hasCurrent() ? rs.value(spec.column) : QVariant());
    const bool present = rs.hasCurrent() && f.exists();
    // The lookup's own error is the starting point. A missing entry outranks it, and an empty path
    // or a folder is treated as a missing file, so that an import is offered.
    long why = f.error();
    if (!rs.hasCurrent())
        why = err::NoCurrentRecord;
    else if (f.stored().isEmpty() || namesFolder(resolver(), f.stored()))
        why = err::FileNotFound;  // a folder (an empty path: the program folder) is no file

    if (present) {
        result = showOrOpen(spec, w, f);
    } else if (why == err::FileNotFound || why == err::PathNotFound || spec.importOnAnyLookupError ||
               (why == err::PathFileAccess && spec.unusablePathIsMissing)) {
        // With importOnAnyLookupError this is reached even without a current entry; importFile
        // then stops at entryNumber before anything is copied.
        result = asked(spec.question, spec.title, w) ? importFile(spec, w) : MediaResult::Declined;
    } else if (why == err::NoCurrentRecord) {
        reportErrorLong(ctx_.ui, AppError(why, kSource, QStringLiteral("There is no current entry.")));
    } else {
        // The stored path leads outside the program folder: nothing is
        // opened and nothing is offered over it.
        reportErrorLong(ctx_.ui,
                        AppError(why, kSource,
                                 QStringLiteral("The stored path \"%1\" names a place outside the program folder; it "
                                                "is not opened.")
                                     .arg(f.stored())));
    }
    // Done last, whatever the outcome, because importFile still reads both values while it copies
    // the file and builds its messages.
    if (w.forgetImportChoice) {
        ctx_.import.English_Vfile.clear();
        ctx_.import.English_Vpath_name.clear();
    }
    return result;
}

MediaResult EntryMedia::importFile(const MultimediaSpec& spec, const MediaWindow& w) {
    ImportChoice& v = ctx_.import;
    const FileChoice choice = ctx_.ui.ShowOpen();
    // The title is the bare name that becomes part of the stored path; the file name is the full
    // path the copy reads from.
    v.English_Vfile = choice.FileTitle;
    v.English_Vpath_name = choice.FileName;
    // An empty title means nothing was chosen. The file_cancel mark counts only for callers that
    // ask for it.
    if (v.English_Vfile.isEmpty() || (spec.honourFileCancel && v.file_cancel == u"YES")) {
        focusSink(w);
        return MediaResult::Declined;
    }
    // Shared ending for names that cannot be kept: message, focus, Failed. Its uses all come
    // before the copy, so neither disk nor row has changed.
    const auto refuseName = [&](const QString& why) {
        ctx_.ui.MsgBox(QStringLiteral("The file name \"%1\" %2 Please rename the file and import it again.")
                           .arg(printableName(v.English_Vfile), why),
                       mb::Exclamation);
        focusSink(w);
        return MediaResult::Failed;
    };
    if (badFileName(v.English_Vfile))
        return refuseName(
            QStringLiteral("holds a backslash, a slash or a control character and cannot be kept with the entry."));
    if (unreadableFileName(v))
        return refuseName(QStringLiteral("cannot be read as text and cannot be kept with the entry."));
    try {
        const fs::PathResolver r = resolver();
        // The number keeps equal names of different entries apart: "cat.jpg" becomes "12_cat.jpg"
        // for entry 12 and "13_cat.jpg" for entry 13.
        const QString name = entryNumber(ctx_.entries) + QLatin1Char('_') + v.English_Vfile;
        const QString stored = spec.folder + name;
        // The length is tested with the number in front, so "12_" costs three more characters. If
        // the folder itself does not resolve, the test is skipped and copyInto raises the error.
        if (const auto folder = r.forWrite(spec.folder); folder && !fs::nameFits(*folder, name))
            return refuseName(
                QStringLiteral("is too long to be kept with the entry once the entry number is put in front of it."));
        const auto target = r.forWrite(stored);
        // Read before the copy, like `existed` in prepareRecordingFile: importing the same name
        // again for an entry must not delete the file if the row then fails to save. Without a
        // target the value is not used, as copyInto raises first.
        const bool existed = target && QFileInfo::exists(*target);
        copyInto(r, v.English_Vpath_name, stored, QStringLiteral("nothing was imported."));
        writeMediaRow(spec.column, spec.flagColumn, stored, !existed);
    } catch (const AppError& e) {
        tell(e);
        focusSink(w);
        return MediaResult::Failed;
    }
    focusSink(w);
    return MediaResult::Imported;
}

}  // namespace orv::media
