/*
 * Loads pictures from the program folder and puts them into a picture box or fits them into a
 * widget. load() does the reading and the size checks and answers with an error number; display()
 * and sizeInto() act on that number, and showWithFallback() calls display() for one path after
 * another. An empty path gives 0 with a null image, so 0 alone does not mean that there is a
 * picture.
 */
#include "media/EntryPicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "dictionary/Availability.h"
#include "media/PictureBox.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"

namespace orv::media::picture {

namespace {

const QString kSource = QStringLiteral("Picture");

// The picture's file name as the user knows it, from a full path in either
// slash form.
QString shownName(const QString& fullPath) { return QFileInfo(QString(fullPath).replace(u'\\', u'/')).fileName(); }

}  // namespace

long load(const QString& programFolder, const QString& fullPath, QSize shownAt, QImage* out) {
    *out = QImage();
    if (fullPath.isEmpty()) return 0;
    const auto file = fs::MediaFile::fromFullPath(fs::PathResolver(programFolder), fullPath);
    if (!file) return err::FileNotFound;  // a language tag or another text that names no file
    if (!file->exists()) return file->error();
    QImageReader reader(file->realPath());
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid()) return err::InvalidPicture;
    // The reader gives the size before the picture is decoded. The product is taken in 64 bits:
    // 50000 by 50000 is 2,500,000,000, which would overflow an int.
    if (qint64(size.width()) * size.height() > kMaxPixels) return kErrTooLarge;
    // Each side is capped on its own, so 4000 by 300 shown at 800 by 600 is decoded at 800 by 300.
    // sizeInto() passes an invalid size to skip this, as it needs the true aspect.
    if (shownAt.isValid() && (size.width() > shownAt.width() || size.height() > shownAt.height()))
        reader.setScaledSize(size.boundedTo(shownAt));
    QImage img;
    if (!reader.read(&img)) {
        // A decoder that refuses the memory a picture needs.
        return reader.error() == QImageReader::InvalidDataError && reader.errorString().contains(u"limit")
                   ? kErrTooLarge
                   : err::InvalidPicture;
    }
    *out = std::move(img);
    return 0;
}

EntryPicture::EntryPicture(QString programFolder, Ui& ui) : programFolder_(std::move(programFolder)), ui_(ui) {}

long EntryPicture::display(PictureBox& box, const QString& fullPath) const {
    QImage img;
    // A box smaller than its minimum size counts as that minimum. The pixel ratio turns the result
    // into device pixels: 200 by 100 at 1.5 gives 300 by 150.
    const QSize shownAt = box.size().expandedTo(box.minimumSize()) * box.devicePixelRatioF();
    const long e = load(programFolder_, fullPath, shownAt, &img);
    if (e == kErrTooLarge) {
        ui_.MsgBox(QStringLiteral("The picture \"%1\" is too large to show.").arg(shownName(fullPath)), mb::Exclamation,
                   QStringLiteral("Picture"));
        return e;
    }
    if (e != 0) return e;
    if (img.isNull())
        box.clearPicture();
    else
        box.setPicture(img);
    box.setVisible(true);
    return 0;
}

void EntryPicture::showWithFallback(PictureBox& box, QString& multimedia99, const db::Recordset& entry) const {
    if (display(box, multimedia99) != err::PathFileAccess) return;
    if (!entry.hasCurrent()) return;
    bool anyEmpty = false;
    for (const char* column : {"Englishvideo", "Yorubavideo", "Ibovideo", "Hausavideo"}) {
        const QString value = entry.text(QString::fromLatin1(column));
        if (value.isEmpty()) {
            anyEmpty = true;
            continue;
        }
        if (!isPicturePath(value)) continue;
        const QString full = programFolder_ + value;
        if (display(box, full) == 0) {
            multimedia99 = full;
            return;
        }
    }
    if (anyEmpty) {
        box.clearPicture();
        box.setVisible(true);
    }
}

// The side that fills the container is rounded first and the other follows from it: 400 by 200 in
// 300 by 300 has aspect 2 against 1, so the width is 300, the height 150 and the corner (0, 75). A
// height of zero on either side gives an empty rectangle instead of a division by zero.
QRect fitInto(QSizeF picture, QSizeF container) {
    auto whole = [](double v) { return int(std::nearbyint(v)); };  // halves to even
    const double sw = container.width(), sh = container.height();
    if (picture.height() <= 0 || sh <= 0) return {};
    const double r = picture.width() / picture.height();
    int w, h;
    if (r > sw / sh) {
        w = whole(sw);
        h = whole(w / r);
    } else {
        h = whole(sh);
        w = whole(r * h);
    }
    return {whole((sw - w) / 2), whole((sh - h) / 2), w, h};
}

void EntryPicture::sizeInto(QWidget& target, const QString& fullPath) const {
    // Hidden until the new geometry is set; when loading fails, the exception leaves it hidden.
    target.hide();
    QImage img;
    const long e = load(programFolder_, fullPath, {}, &img);
    if (e != 0)
        throw AppError(e, kSource, QStringLiteral("The picture \"%1\" cannot be shown.").arg(shownName(fullPath)));
    const QSize container = target.parentWidget() ? target.parentWidget()->size() : target.size();
    const QRect r = fitInto(img.size(), container);
    if (auto* label = qobject_cast<QLabel*>(&target)) {
        label->setScaledContents(true);
        label->setPixmap(QPixmap::fromImage(img));
    }
    target.setGeometry(r);
    target.show();
}

}  // namespace orv::media::picture
