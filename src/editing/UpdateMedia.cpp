/*
 * Turns a click on a media button of the maintenance window into a media step. A constant table
 * gives each button its way of working, language and media kind; updateMediaButton finds the row,
 * takes the matching spec from the media button table, asks the user where that way calls for it
 * and hands the work to EntryMedia. updateMediaKey reads the same rows, so what a button shows and
 * what it does stay in step.
 */
#include "editing/UpdateMedia.h"

#include "media/MediaButtonTable.h"
#include "platform/AppError.h"
#include "platform/Ui.h"

namespace orv::editing {

namespace {

// Record, Import and Recorder ask before they act; RecorderOrOpen leaves out the question here and
// goes straight to recorderPlayRecord.
enum class Kind { Record, Import, Recorder, RecorderOrOpen };

// Which recording or file each button serves and how.
struct Button {
    Ctl ctl;
    Kind kind;
    Lang lang;
    MediaKind media;
};

// The option numbers follow no language order (Option14 is Yoruba, Option10 is Ibo), so a row must
// be looked up by its control and never computed. Option4 has no row and ends in the AppError of
// mediaButton.
constexpr Button kButtons[] = {
    {Ctl::Option1, Kind::Record, Lang::Yoruba, MediaKind::Audio},
    {Ctl::Option2, Kind::Record, Lang::Ibo, MediaKind::Audio},
    {Ctl::Option3, Kind::Record, Lang::Hausa, MediaKind::Audio},
    {Ctl::Option13, Kind::Record, Lang::English, MediaKind::Audio},
    {Ctl::Option6, Kind::Record, Lang::Yoruba, MediaKind::Dialogue},
    {Ctl::Option7, Kind::Record, Lang::Ibo, MediaKind::Dialogue},
    {Ctl::Option8, Kind::Record, Lang::Hausa, MediaKind::Dialogue},
    {Ctl::Option15, Kind::Record, Lang::English, MediaKind::Dialogue},
    {Ctl::Option5, Kind::Recorder, Lang::MyLang, MediaKind::Audio},
    {Ctl::Option9, Kind::RecorderOrOpen, Lang::MyLang, MediaKind::Dialogue},
    {Ctl::Option14, Kind::Import, Lang::Yoruba, MediaKind::Multimedia},
    {Ctl::Option10, Kind::Import, Lang::Ibo, MediaKind::Multimedia},
    {Ctl::Option11, Kind::Import, Lang::Hausa, MediaKind::Multimedia},
    {Ctl::Option12, Kind::Import, Lang::English, MediaKind::Multimedia},
};

constexpr auto kWindow = media::MediaButtonWindow::Maintenance;

bool asked(Ui& ui, const QString& question, const QString& title, const media::MediaWindow& w) {
    // Any answer other than Yes is a refusal. The focus is moved here because no media step runs
    // after a refusal to do it.
    if (ui.MsgBox(question, mb::YesNo | mb::Question, title) == mb::Yes) return true;
    if (w.focusSink) w.focusSink();
    return false;
}

const Button& mediaButton(Ctl button) {
    for (const Button& x : kButtons)
        if (x.ctl == button) return x;
    throw AppError(5, QStringLiteral("Update"), QStringLiteral("The control is no media button."));
}

}  // namespace

UpdateMediaKey updateMediaKey(Ctl button) {
    const Button& b = mediaButton(button);
    return {b.lang, b.media};
}

media::MediaResult updateMediaButton(Ctl button, const media::MediaWindow& w, media::EntryMedia& media, Ui& ui) {
    const Button* b = &mediaButton(button);

    switch (b->kind) {
        case Kind::Record: {
            const media::AudioMediaSpec spec = media::audioButtonSpec(kWindow, b->lang, b->media);
            if (!asked(ui, spec.question, spec.title, w)) return media::MediaResult::Declined;
            return media.record(spec, w);
        }
        case Kind::Import: {
            // The import question is the same for all four languages, while the recording
            // questions come with their spec.
            if (!asked(ui, QStringLiteral("IMPORT New Multimedia File?"), QStringLiteral("Import Multimedia or Any File"),
                       w))
                return media::MediaResult::Declined;
            return media.importFile(media::multimediaButtonSpec(kWindow, b->lang), w);
        }
        case Kind::Recorder:
        case Kind::RecorderOrOpen: {
            const media::RecorderMediaSpec spec = media::recorderButtonSpec(kWindow, b->lang, b->media);
            // Must stay ahead of the question below, which is meant for Kind::Recorder alone; both
            // kinds share the spec built above.
            if (b->kind == Kind::RecorderOrOpen) return media.recorderPlayRecord(spec, w);
            if (!asked(ui, spec.question, spec.title, w)) return media::MediaResult::Declined;
            return media.recorderRecord(spec, w);
        }
    }
    // Reached only if a row held a kind outside the enum, since each case returns.
    return media::MediaResult::Failed;
}

}  // namespace orv::editing
