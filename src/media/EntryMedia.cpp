#include "media/EntryMedia.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/FolderLayout.h"
#include "dictionary/Forms.h"
#include "dictionary/MainState.h"
#include "dictionary/UpdateState.h"
#include "media/AUDIO.h"
#include "media/SoundRecorderWindow.h"
#include "platform/AppError.h"
#include "platform/AudioDevice.h"
#include "platform/WavFile.h"
#include "platform/AudioMci.h"
#include "platform/Paths.h"
#include "platform/Recordset.h"
#include "platform/Shell.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv {

namespace {

const QString kSource = QStringLiteral("Media");

void focusSink(const MediaWindow& w) {
    if (w.focusSink) w.focusSink();
}

fs::PathResolver resolver() { return fs::PathResolver(app().programFolder()); }

QString shownName(const QString& stored) {
    QString s = stored;
    s.replace(u'\\', u'/');
    return QFileInfo(s).fileName();
}

// Sound and file problems are told plainly; anything else in the handlers'
// usual form.
void tell(const AppError& e) {
    switch (e.number()) {
        case kErrNoSoundDevice:
        case kErrNotWav:
        case err::FileNotFound:
        case err::PathNotFound:
        case err::PathFileAccess:
        case err::PermissionDenied:
        case err::NoCurrentRecord:
            ui().MsgBox(e.description(), mb::Exclamation);
            break;
        default:
            reportError(e);
            break;
    }
}

// The number that begins the entry's media file names. Raises a plain
// message when there is no entry or it has not been saved yet.
QString entryNumber(db::Recordset& rs) {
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
void copyInto(const QString& from, const QString& stored, const QString& what) {
    const auto target = resolver().forWrite(stored);
    if (!target)
        throw AppError(err::PathFileAccess, kSource,
                       QStringLiteral("\"%1\" is not a place inside the program folder.").arg(stored));
    try {
        fs::copyFile(from, *target, true);
    } catch (const AppError& e) {
        QString folder = stored.left(stored.lastIndexOf(u'\\') + 1);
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

// Lays the blank recording template down at `stored`, unless a recording
// already lies there. Returns true when it made a new file.
bool prepareRecording(const QString& stored) {
    const fs::PathResolver r = resolver();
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
    const QString templ = QString::fromLatin1(kRecordingTemplate);
    const auto source = r.existing(templ);
    if (!source || !QFileInfo(*source).isFile())
        throw AppError(
            err::FileNotFound, kSource,
            QStringLiteral("The blank recording \"%1\" is missing from the program folder; nothing was recorded.")
                .arg(templ));
    const bool existed = fi.exists();
    copyInto(*source, stored, QStringLiteral("nothing was recorded."));
    return !existed;
}

// Writes the media path (and "YES") into the current row and saves it; on
// failure cancels the change, removes a file that was made for it and raises.
void writeMediaRow(db::Recordset& rs, const QString& column, const QString& flagColumn, const QString& stored,
                   bool removeOnFailure) {
    try {
        rs.setValue(column, stored);
        if (!flagColumn.isEmpty()) rs.setValue(flagColumn, QStringLiteral("YES"));
        rs.Update();
    } catch (const AppError&) {
        try {
            rs.CancelUpdate();
        } catch (const AppError&) {
        }
        if (removeOnFailure)
            if (const auto t = resolver().existing(stored)) QFile::remove(*t);
        throw;
    }
}

void playOn(MciDevice& mmc, const QString& fullPath) {
    mmc.Notify = false;
    mmc.Wait = true;
    mmc.Shareable = false;
    mmc.Close();
    mmc.FileName = fullPath;
    mmc.Open();
    mmc.Play();
}

bool badFileName(const QString& name) {
    for (QChar c : name)
        if (c == u'\\' || c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// A file of the entry was found: a picture goes to the window's picture
// step, anything else to the desktop.
MediaResult showOrOpen(const MultimediaSpec& spec, const MediaWindow& w, const QString& stored) {
    MainState& v = app().state<MainState>();
    focusSink(w);
    v.exttest = mediaExtension(stored);
    const QString full = app().programFolder() + stored;
    if (isPicturePath(stored)) {
        const auto real = resolver().existing(stored);
        if (!real || !QImageReader(*real).canRead()) {
            ui().MsgBox(QStringLiteral("\"%1\" is not a picture that can be shown.").arg(shownName(stored)),
                        mb::Exclamation);
            return MediaResult::Failed;
        }
        v.Multimedia99 = full;
        if (w.tagAfterShow) v.exttest = spec.languageTag;
        if (w.showPicture) w.showPicture();
        return MediaResult::Shown;
    }
    v.Multimedia99.clear();
    if (w.tagAfterShow) v.exttest = spec.languageTag;
    if (w.showPicture) w.showPicture();
    const long rc = SEx(app().shell(), app().programFolder(), QLatin1Char('"') + full + QLatin1Char('"'),
                        app().programFolder(), QStringLiteral("open"));
    if (rc == 5) return MediaResult::Failed;  // refused, and the user was told why
    if (rc <= 32) {
        ui().MsgBox(QStringLiteral("\"%1\" could not be opened: no program on this computer opens files of this kind.")
                        .arg(shownName(stored)),
                    mb::Exclamation);
        return MediaResult::Failed;
    }
    return MediaResult::Opened;
}

}  // namespace

QString mediaExtension(const QString& storedPath) {
    const qsizetype sep = std::max(storedPath.lastIndexOf(u'\\'), storedPath.lastIndexOf(u'/'));
    const qsizetype dot = storedPath.lastIndexOf(u'.');
    if (dot < 0 || dot < sep) return {};
    return storedPath.mid(dot + 1).trimmed().toLower();
}

MciDevice* newMmcAudio(QObject* parent) {
    auto* m = new MciDevice([]() -> AudioDevice& { return app().audio(); }, app().programFolder(), parent);
    m->setObjectName(QStringLiteral("mmcAudio"));
    return m;
}

// ---- recordings -------------------------------------------------------------------

MediaResult Entry_Audio_Play_Record(const AudioMediaSpec& spec, const MediaWindow& w) {
    db::Recordset& rs = app().data().rsCommand1();
    if (spec.stopFirst && w.mmc) {
        try {
            w.mmc->Stop();
            w.mmc->Close();
        } catch (const AppError& e) {
            tell(e);
            return MediaResult::Failed;
        }
    }
    const QVariant value = rs.hasCurrent() ? rs.value(spec.column) : QVariant();
    if (rs.hasCurrent() && Media_File_Exists(value) && w.mmc)
        return playRecording(app().programFolder() + value.toString(), w);
    if (ui().MsgBox(spec.question, mb::YesNo | mb::Question, spec.title) != mb::Yes) {
        focusSink(w);
        return MediaResult::Declined;
    }
    return Record_Audio_File(spec, w);
}

MediaResult playRecording(const QString& fullPath, const MediaWindow& w) {
    if (!w.mmc) return MediaResult::Failed;
    // A failure while playing is tried once more; a file that is no sound,
    // or a machine without sound, is told at once.
    for (int attempt = 0;; ++attempt) {
        try {
            focusSink(w);
            playOn(*w.mmc, fullPath);
            return MediaResult::Played;
        } catch (const AppError& e) {
            if (attempt > 0 || e.number() == kErrNoSoundDevice || e.number() == kErrNotWav) {
                tell(e);
                return MediaResult::Failed;
            }
        }
    }
}

bool prepareRecordingFile(const QString& stored) { return prepareRecording(stored); }

MediaResult Record_Audio_File(const AudioMediaSpec& spec, const MediaWindow& w) {
    db::Recordset& rs = app().data().rsCommand1();
    QString stored;
    // Without a sound input nothing could be recorded: nothing is prepared.
    if (!app().audio().hasInput()) {
        ui().MsgBox(noSoundDeviceMessage(), mb::Exclamation);
        focusSink(w);
        return MediaResult::Failed;
    }
    try {
        stored = spec.folder + entryNumber(rs) + spec.filePart;
        const bool made = prepareRecording(stored);
        writeMediaRow(rs, spec.column, spec.flagColumn, stored, made);
    } catch (const AppError& e) {
        tell(e);
        focusSink(w);
        return MediaResult::Failed;
    }
    focusSink(w);
    app().state<UpdateState>().AUDIODATA = app().programFolder() + stored;
    form<AUDIO>().showModal();
    return MediaResult::Recorded;
}

// ---- the sound recorder -------------------------------------------------------------

void Sound_Recorder_Launch(const QString& storedPath) {
    const fs::FileCheck c = fs::checkFile(resolver(), storedPath);
    if (!c.ok())
        throw AppError(c.error == err::PathNotFound ? err::PathNotFound : err::FileNotFound,
                       QStringLiteral("Sound Recorder"),
                       QStringLiteral("The sound file \"%1\" was not found.").arg(storedPath));
    const QString program = app().settings().Sound_Recorder_Program.trimmed();
    if (!program.isEmpty()) {
        if (!app().shell().startProgram(program, {c.path}))
            throw AppError(err::FileNotFound, QStringLiteral("Sound Recorder"),
                           QStringLiteral("The sound recorder \"%1\" could not be started.").arg(program));
        return;
    }
    SoundRecorderWindow::openFor(c.path);
}

MediaResult recorderPlayRecord(const RecorderMediaSpec& spec, const MediaWindow& w) {
    db::Recordset& rs = app().data().rsCommand1();
    const QVariant value = rs.hasCurrent() ? rs.value(spec.column) : QVariant();
    if (rs.hasCurrent() && Media_File_Exists(value)) {
        focusSink(w);
        try {
            Sound_Recorder_Launch(value.toString());
        } catch (const AppError& e) {
            tell(e);
            return MediaResult::Failed;
        }
        return MediaResult::RecorderOpened;
    }
    if (ui().MsgBox(spec.question, mb::YesNo | mb::Question, spec.title) != mb::Yes) {
        focusSink(w);
        return MediaResult::Declined;
    }
    return recorderRecord(spec, w);
}

MediaResult recorderRecord(const RecorderMediaSpec& spec, const MediaWindow& w) {
    db::Recordset& rs = app().data().rsCommand1();
    QString stored;
    // Our own recorder needs a sound input; a recorder program of the
    // settings brings its own.
    if (app().settings().Sound_Recorder_Program.trimmed().isEmpty() && !app().audio().hasInput()) {
        ui().MsgBox(noSoundDeviceMessage(), mb::Exclamation);
        focusSink(w);
        return MediaResult::Failed;
    }
    try {
        const QString number = entryNumber(rs);
        stored = rs.text(spec.column);
        const bool fill = vb::Trim(stored).isEmpty();
        // An entry without a path gets the one the add step would have given it.
        if (fill) stored = spec.folder + number + spec.filePart;
        if (!fs::PathResolver::isSafe(stored))
            throw AppError(
                err::PathFileAccess, kSource,
                QStringLiteral("The stored sound path \"%1\" leaves the program folder; nothing was recorded.")
                    .arg(stored));
        const bool made = prepareRecording(stored);
        if (fill) writeMediaRow(rs, spec.column, QString(), stored, made);
    } catch (const AppError& e) {
        tell(e);
        focusSink(w);
        return MediaResult::Failed;
    }
    focusSink(w);
    try {
        Sound_Recorder_Launch(stored);
    } catch (const AppError& e) {
        tell(e);
        return MediaResult::Failed;
    }
    return MediaResult::RecorderOpened;
}

// ---- multimedia files -----------------------------------------------------------------

MediaResult Multimedia_Play_Import(const MultimediaSpec& spec, const MediaWindow& w) {
    MainState& v = app().state<MainState>();
    db::Recordset& rs = app().data().rsCommand1();
    MediaResult result = MediaResult::Failed;
    const QVariant value = rs.hasCurrent() ? rs.value(spec.column) : QVariant();
    const QString stored = value.isNull() ? QString() : value.toString();
    long why = 0;
    const bool present = rs.hasCurrent() && Media_File_Exists(value, &why);
    if (!rs.hasCurrent())
        why = err::NoCurrentRecord;
    else if (stored.isEmpty())
        why = err::FileNotFound;  // the program folder names no file

    if (present) {
        result = showOrOpen(spec, w, stored);
    } else if (why == err::FileNotFound || why == err::PathNotFound || spec.importOnAnyLookupError) {
        if (ui().MsgBox(spec.question, mb::YesNo | mb::Question, spec.title) != mb::Yes) {
            focusSink(w);
            result = MediaResult::Declined;
        } else {
            result = Import_Media_File(spec, w);
        }
    } else if (why == err::NoCurrentRecord) {
        reportErrorLong(AppError(why, kSource, QStringLiteral("There is no current entry.")));
    } else {
        // The stored path names a folder or a place outside the program
        // folder: nothing is opened and nothing is offered over it.
        reportErrorLong(AppError(why, kSource,
                                 QStringLiteral("The stored path \"%1\" names a folder or a place outside the program "
                                                "folder; it is not opened.")
                                     .arg(stored)));
    }
    if (w.forgetImportChoice) {
        v.English_Vfile.clear();
        v.English_Vpath_name.clear();
    }
    return result;
}

MediaResult Import_Media_File(const MultimediaSpec& spec, const MediaWindow& w) {
    MainState& v = app().state<MainState>();
    db::Recordset& rs = app().data().rsCommand1();
    const FileChoice choice = ui().ShowOpen();
    v.English_Vfile = choice.FileTitle;
    v.English_Vpath_name = choice.FileName;
    if (v.English_Vfile.isEmpty() || (spec.honourFileCancel && v.file_cancel == u"YES")) {
        focusSink(w);
        return MediaResult::Declined;
    }
    if (badFileName(v.English_Vfile)) {
        ui().MsgBox(
            QStringLiteral("The file name \"%1\" holds a backslash, a slash or a control character and cannot "
                           "be kept with the entry. Please rename the file and import it again.")
                .arg(QString(v.English_Vfile)
                         .replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral("?"))),
            mb::Exclamation);
        focusSink(w);
        return MediaResult::Failed;
    }
    try {
        const QString stored = spec.folder + entryNumber(rs) + QLatin1Char('_') + v.English_Vfile;
        const auto target = resolver().forWrite(stored);
        const bool existed = target && QFileInfo::exists(*target);
        copyInto(v.English_Vpath_name, stored, QStringLiteral("nothing was imported."));
        writeMediaRow(rs, spec.column, spec.flagColumn, stored, !existed);
    } catch (const AppError& e) {
        tell(e);
        focusSink(w);
        return MediaResult::Failed;
    }
    focusSink(w);
    return MediaResult::Imported;
}

}  // namespace orv
