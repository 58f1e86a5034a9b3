#pragma once

#include <QImage>
#include <QString>

namespace orv {

class PictureBox;

// Picture loading and painting for the result windows. A "full path" is the
// program folder followed directly by a stored path, the form that
// MainState::Multimedia99 holds.
namespace results {

// Loads the picture named by `fullPath`. Returns 0 with `out` set (an empty
// path gives an empty picture), or the error number: 75 for a folder (the
// program folder itself included) or a refused path, 53 for a name that is
// no file of the program folder, 76 for a missing folder, 481 for a file
// that is no picture.
long loadPicture(const QString& fullPath, QImage& out);

// The display steps: loads `fullPath` and paints it stretched over `box`.
// On failure the box keeps what it showed and the error number is returned.
long displayPicture(PictureBox& box, const QString& fullPath);

// The result window's picture click: shows Multimedia99; when that names a
// folder (a caller joined the program folder with an empty stored path) the
// entry's own pictures are used instead: the first of Englishvideo,
// Yorubavideo, Ibovideo and Hausavideo that names a picture is shown and
// becomes Multimedia99. When none names a picture and one of them is empty,
// the box is cleared; otherwise it keeps what it showed. Nothing is reported.
void showMultimediaPicture(PictureBox& box);

}  // namespace results
}  // namespace orv
