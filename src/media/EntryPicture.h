#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace orv {

class PictureBox;
class Ui;

namespace db {
class Recordset;
}

// Loading and showing the entries' pictures, for every window that has a
// picture box. A "full path" is the program folder followed directly by a
// stored path, the form PictureHandover::Multimedia99 holds.
namespace media::picture {

// The error number of a picture whose size is beyond what can be shown.
inline constexpr long kErrTooLarge = 30003;
// Pictures with more pixels than this are refused before they are decoded.
inline constexpr qint64 kMaxPixels = 120'000'000;

// Loads the picture named by `fullPath` under `programFolder`. A picture
// larger than `shownAt` is decoded at that size (the box stretches it over
// itself anyway). Returns 0 with `out` set (an empty path gives an empty
// picture), or the error number: 75 for a folder (the program folder itself
// included) or a refused path, 53 for no such file, 76 for no such folder,
// 481 for a file that is no picture, kErrTooLarge for a picture too large.
long load(const QString& programFolder, const QString& fullPath, QSize shownAt, QImage* out);

// The picture steps on one program folder, telling the user through `ui`.
class EntryPicture {
public:
    EntryPicture(QString programFolder, Ui& ui);
    // The run's program folder and prompts.
    static EntryPicture fromRun();

    // Loads `fullPath` into `box` at the box's size; on failure the box keeps
    // what it showed. A picture too large to show is reported to the user.
    // Returns the error number as load() does.
    long display(PictureBox& box, const QString& fullPath) const;

    // A picture box's click: shows `multimedia99`. When that names a folder
    // (a caller joined the program folder with an empty stored path) the
    // entry's own pictures stand in: the first of Englishvideo, Yorubavideo,
    // Ibovideo and Hausavideo that names a picture which loads is shown and
    // becomes `multimedia99`. When none does and one of the columns is empty,
    // the box is cleared; otherwise it keeps what it showed. Other failures
    // keep the box as it was, without a message.
    void showWithFallback(PictureBox& box, QString& multimedia99, const db::Recordset& entry) const;

    // Fits the picture `fullPath` into `target` inside its parent widget: the
    // target stretches the picture, keeps its aspect and is centred. Raises
    // AppError with load()'s number when the picture cannot be loaded.
    void sizeInto(QWidget& target, const QString& fullPath) const;

private:
    QString programFolder_;
    Ui& ui_;
};

// The same steps on the run's program folder and prompts, for the windows.
long display(PictureBox& box, const QString& fullPath);
void showWithFallback(PictureBox& box, QString& multimedia99, const db::Recordset& entry);
void sizeInto(QWidget& target, const QString& fullPath);

// Where a picture of `picture` size goes inside a container of `container`
// size: as large as fits with its aspect kept, centred along the other
// axis; whole numbers rounded to the nearest, halves to even.
QRect fitInto(QSizeF picture, QSizeF container);

}  // namespace media::picture
}  // namespace orv
