/*
 * Loads a picture file into a QImage, paints it on a PictureBox and, for the result window's
 * click, finds a substitute when the remembered path fails. The three functions build on each
 * other: showMultimediaPicture calls displayPicture, which calls loadPicture. Errors travel up as
 * numbers, with 0 for success.
 */
#include "results/ResultPicture.h"

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/MainState.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Recordset.h"

namespace orv::results {

long loadPicture(const QString& fullPath, QImage& out) {
    out = QImage();
    if (fullPath.isEmpty()) return 0;
    const fs::PathResolver resolver(app().programFolder());
    const auto stored = resolver.storedPartOf(fullPath);
    // A path that has no stored part under the program folder ends here, before the disk is looked
    // at.
    if (!stored) return err::FileNotFound;
    const fs::FileCheck c = fs::checkFile(resolver, *stored);
    if (!c.ok()) return c.error;
    // The image is decoded into a local first, so `out` stays empty when decoding fails.
    QImage img;
    if (!img.load(c.path)) return err::InvalidPicture;
    out = img;
    return 0;
}

long displayPicture(PictureBox& box, const QString& fullPath) {
    QImage img;
    const long e = loadPicture(fullPath, img);
    if (e != 0) return e;
    if (img.isNull())
        box.clearPicture();
    else
        box.setPicture(img);
    box.setVisible(true);
    return 0;
}

void showMultimediaPicture(PictureBox& box) {
    MainState& v = app().state<MainState>();
    // Only error 75 goes on to the fallback; success and the other errors, such as 53 for a
    // missing file, end here.
    if (displayPicture(box, v.Multimedia99) != err::PathFileAccess) return;

    // Fall back on the entry's own multimedia files.
    try {
        db::Recordset& rs = app().data().rsCommand1();
        bool anyEmpty = false;
        for (const char* column : {"Englishvideo", "Yorubavideo", "Ibovideo", "Hausavideo"}) {
            const QString value = rs.text(QString::fromLatin1(column));
            if (value.isEmpty()) {
                anyEmpty = true;
                continue;
            }
            if (!Is_Picture_Path(value)) continue;
            v.Multimedia99 = app().programFolder() + value;
            displayPicture(box, v.Multimedia99);
            return;
        }
        if (anyEmpty) {
            box.clearPicture();
            box.setVisible(true);
        }
    } catch (const AppError&) {
        // No current row: the box keeps what it showed.
    }
}

}  // namespace orv::results
