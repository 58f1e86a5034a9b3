#include <QImage>
#include <QImageReader>

#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Recordset.h"

namespace orv {

namespace {

// Loads the picture at a full path (the program folder followed by a stored
// path). Returns the error the caller branches on: 0 shown, 53/76 no file,
// 75 a folder (the program folder alone included) or a refused path, 481 a
// file that is no picture.
long loadPicture(const QString& full, QImage* out) {
    const fs::PathResolver r(app().programFolder());
    const auto stored = r.storedPartOf(full);
    if (!stored) return err::FileNotFound;  // a language tag or another text that names no file
    const fs::FileCheck c = fs::checkFile(r, *stored);
    if (!c.ok()) return c.error;
    QImageReader reader(c.path);
    reader.setDecideFormatFromContent(true);
    if (!reader.read(out)) return err::InvalidPicture;
    return 0;
}

}  // namespace

// Shows the picture named by Multimedia99, stretched over the box. When it
// names a folder (the program folder alone, for an entry without a stored
// path) the entry's own pictures stand in: the first multimedia column, in
// the order English, Yoruba, Ibo, Hausa, that names a picture that loads.
// Other failures leave the box as it was.
void frmDataEnv::Picture1_Click() {
    MainState& v = vars();
    if (v.Multimedia99.isEmpty()) {
        Clear_Picture();
        return;
    }
    QImage img;
    const long why = loadPicture(v.Multimedia99, &img);
    if (why == 0) {
        Picture1->setPicture(img);
        return;
    }
    if (why == err::PathFileAccess) {
        db::Recordset& rs = app().data().rsCommand1();
        if (rs.hasCurrent()) {
            for (const char* column : {"Englishvideo", "Yorubavideo", "Ibovideo", "Hausavideo"}) {
                const QString stored = rs.text(QString::fromLatin1(column));
                if (!Is_Picture_Path(stored)) continue;
                const QString full = app().programFolder() + stored;
                if (loadPicture(full, &img) == 0) {
                    v.Multimedia99 = full;
                    Picture1->setPicture(img);
                    return;
                }
            }
        }
        Clear_Picture();
        return;
    }
    // Any other failure (no such file, data that is no picture, such as the
    // entry's video) keeps the box as it was, without a message.
}

// Opens the shown file with its own program, in full. Only an existing file
// inside the program folder is opened; anything else (a language tag, the
// program folder itself, nothing at all) opens nothing.
void frmDataEnv::Picture1_DblClick() {
    const QString f = vars().Multimedia99;
    if (f.isEmpty()) return;
    const fs::PathResolver r(app().programFolder());
    const auto stored = r.storedPartOf(f);
    if (!stored || !fs::checkFile(r, *stored).ok()) return;
    SEx(QLatin1Char('"') + f + QLatin1Char('"'), app().programFolder(), QStringLiteral("open"));
}

void frmDataEnv::Clear_Picture() { Picture1->clearPicture(); }

}  // namespace orv
