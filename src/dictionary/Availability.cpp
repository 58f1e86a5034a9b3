/*
 * Works out which media files exist for the current entry and keeps the answers in numbered boxes.
 * Each refresh takes a language and a kind, finds the box and the column for them, tests the
 * stored path under the program folder and sets the box. For the multimedia kind of the language
 * chosen in exttest it also prepares the path that the picture display uses.
 */
#include "dictionary/Availability.h"

#include "dictionary/PictureHandover.h"
#include "platform/AppError.h"
#include "platform/Recordset.h"

namespace orv {

fs::MediaFile mediaFile(const QString& programFolder, const QVariant& storedPath) {
    // Null reads as "", which names the program folder itself: a folder.
    return fs::MediaFile(fs::PathResolver(programFolder), storedPath.toString());
}

// `why` is optional and receives the file's error code whether or not the file exists.
bool mediaFileExists(const QString& programFolder, const QVariant& storedPath, long* why) {
    const fs::MediaFile f = mediaFile(programFolder, storedPath);
    if (why) *why = f.error();
    return f.exists();
}

// Judges by the name alone, after the last dot and ignoring case: "a.b.JPG" is a picture, "jpg"
// without a dot is not.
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
    // The kind's number is the offset in the language's group: Ibo with kind 2 gives 10 + 2 = 12.
    // MyLang has no boxes and returned 0 above.
    return base + int(kind);
}

const std::array<int, 12>& AvailabilityModel::boxes() {
    static const std::array<int, 12> b = {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return b;
}

// Expects a number from boxes(): 11 falls in the group starting at 10, so index 1 picks the
// dialogue text for Ibo. The spare boxes 4 to 6 have no text here.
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

// Numbers outside 0 to 15 are ignored. The signal goes out even when the value stays the same.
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

void refreshAvailability(const AvailabilityContext& c, Lang lang, MediaKind kind) {
    const LanguageInfo& l = language(lang);
    const int box = AvailabilityModel::boxNumber(lang, kind);
    const QString column = columnFor(l, kind);
    const db::Recordset& rs = c.entries;

    // The box is cleared before the test, so listeners get false first and then the result, even
    // for a file that is present.
    c.boxes.set(box, false);
    bool present = false;
    try {
        present = rs.hasCurrent() && mediaFileExists(c.programFolder, rs.value(column));
    } catch (const AppError&) {
        // A failed lookup counts as absent and does not stop the refresh.
        present = false;
    }
    c.boxes.set(box, present);

    if (kind != MediaKind::Multimedia || c.main.exttest != l.tag) return;
    // Picture step: the row is read again; with no current row this raises
    // the row error to the caller, whose handler deals with it.
    const QVariant v = rs.value(column);
    // A null path leaves just the program folder, which names no picture file.
    if (v.isNull()) {
        c.main.Multimedia99 = c.programFolder;
    } else if (isPicturePath(v.toString())) {
        // No separator is added, so the stored path has to begin with its own. The file's presence
        // is not tested here.
        c.main.Multimedia99 = c.programFolder + v.toString();
    } else {
        // Reached for a path that is not a picture. The flag is only ever set in this function,
        // never reset.
        c.main.Do_not_display_pic = QStringLiteral("Yes");
        c.main.Multimedia99.clear();
    }
}

void refreshAllAvailability(const AvailabilityContext& c) {
    // The order matters when the picture step raises an error: it leaves the loop, and the boxes
    // still to come keep their earlier values.
    for (Lang lang : {Lang::Yoruba, Lang::English, Lang::Ibo, Lang::Hausa})
        for (MediaKind kind : {MediaKind::Audio, MediaKind::Dialogue, MediaKind::Multimedia})
            refreshAvailability(c, lang, kind);
}

}  // namespace orv
