#include "dictionary/Availability.h"

#include <QFileInfo>

#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/MainState.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/VbText.h"

namespace orv {

bool Media_File_Exists(const QVariant& storedPath, long* why) {
    return mediaFileExists(app().programFolder(), storedPath, why);
}

bool mediaFileExists(const QString& programFolder, const QVariant& storedPath, long* why) {
    if (why) *why = 0;
    const QString v = storedPath.isNull() ? QString() : storedPath.toString();
    if (v.isEmpty()) {
        if (why) *why = err::PathFileAccess;  // the program folder itself: a folder
        return false;
    }
    const fs::FileCheck c = fs::checkFile(fs::PathResolver(programFolder), v);
    if (why) *why = c.error;
    return c.ok();
}

bool isPicturePath(const QString& path) {
    const int dot = int(path.lastIndexOf(u'.'));
    if (dot < 0) return false;
    const QString ext = path.mid(dot + 1).toLower();
    if (ext.contains(u'\\') || ext.contains(u'/')) return false;
    return ext == u"jpg" || ext == u"jpeg" || ext == u"gif" || ext == u"bmp" || ext == u"png";
}

// ---- model ------------------------------------------------------------------

int AvailabilityModel::boxNumber(Lang lang, MediaKind kind) {
    int base = 0;
    switch (lang) {
        case Lang::English:
            base = 1;
            break;
        case Lang::Yoruba:
            base = 7;
            break;
        case Lang::Ibo:
            base = 10;
            break;
        case Lang::Hausa:
            base = 13;
            break;
        case Lang::MyLang:
            return 0;
    }
    return base + int(kind);
}

const std::array<int, 12>& AvailabilityModel::boxes() {
    static const std::array<int, 12> b = {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return b;
}

QString AvailabilityModel::toolTip(int box) {
    static const char* const kinds[] = {"audio File", "Dialogue audio File", "Multimedia File"};
    Lang lang = Lang::English;
    int first = 1;
    if (box >= 13)
        lang = Lang::Hausa, first = 13;
    else if (box >= 10)
        lang = Lang::Ibo, first = 10;
    else if (box >= 7)
        lang = Lang::Yoruba, first = 7;
    return QStringLiteral("Indicates Availability of %1 for %2")
        .arg(QString::fromLatin1(kinds[box - first]), language(lang).name);
}

bool AvailabilityModel::value(int box) const { return box >= 0 && box < 16 && values_[size_t(box)]; }

void AvailabilityModel::set(int box, bool present) {
    if (box < 0 || box >= 16) return;
    values_[size_t(box)] = present;
    Q_EMIT changed(box, present);
}

void AvailabilityModel::clearAll() {
    for (int b : boxes()) set(b, false);
}

// ---- the methods ----------------------------------------------------------------

namespace {

QString columnFor(const LanguageInfo& l, MediaKind kind) {
    switch (kind) {
        case MediaKind::Audio:
            return l.soundColumn;
        case MediaKind::Dialogue:
            return l.dialogColumn;
        case MediaKind::Multimedia:
            return l.videoColumn;
    }
    return {};
}

}  // namespace

void refreshAvailability(Lang lang, MediaKind kind) {
    AvailabilityModel& boxes = app().state<AvailabilityModel>();
    MainState& main = app().state<MainState>();
    const LanguageInfo& l = language(lang);
    const int box = AvailabilityModel::boxNumber(lang, kind);
    const QString column = columnFor(l, kind);
    db::Recordset& rs = app().data().rsCommand1();

    boxes.set(box, false);
    bool present = false;
    try {
        present = rs.hasCurrent() && Media_File_Exists(rs.value(column));
    } catch (const AppError&) {
        present = false;
    }
    boxes.set(box, present);

    if (kind != MediaKind::Multimedia || main.exttest != l.tag) return;
    // Picture step: the row is read again; with no current row this raises
    // the row error to the caller, whose handler deals with it.
    const QVariant v = rs.value(column);
    if (v.isNull()) {
        main.Multimedia99 = app().programFolder();
    } else if (isPicturePath(v.toString())) {
        main.Multimedia99 = app().programFolder() + v.toString();
    } else {
        main.Do_not_display_pic = QStringLiteral("Yes");
        main.Multimedia99.clear();
    }
}

void refreshAllAvailability() {
    for (Lang lang : {Lang::Yoruba, Lang::English, Lang::Ibo, Lang::Hausa})
        for (MediaKind kind : {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia})
            refreshAvailability(lang, kind);
}

}  // namespace orv
