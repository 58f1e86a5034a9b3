#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "mainwindow/MainControls.h"
#include "media/EntryPicture.h"
#include "media/PictureBox.h"
#include "platform/Paths.h"

namespace orv {

// Shows the picture named by Multimedia99, stretched over the box, with the
// entry's own pictures standing in when it names a folder (the program
// folder alone, for an entry without a stored path).
void frmDataEnv::Picture1_Click() {
    media::picture::showWithFallback(*form_->Picture1, vars().Multimedia99, ctx_.data.rsCommand1());
}

// Fits a picture into an image control with its aspect kept, centred in the
// control's parent.
void frmDataEnv::SizeImage(QWidget* imgTarget, const QString& strPictureFileName) {
    if (imgTarget) media::picture::sizeInto(*imgTarget, strPictureFileName);
}

// Opens the shown file with its own program, in full. Only an existing file
// inside the program folder is opened; anything else (a language tag, the
// program folder itself, nothing at all) opens nothing.
void frmDataEnv::Picture1_DblClick() {
    const QString f = vars().Multimedia99;
    if (f.isEmpty()) return;
    const fs::PathResolver r(ctx_.programFolder);
    const auto stored = r.storedPartOf(f);
    if (!stored || !fs::checkFile(r, *stored).ok()) return;
    SEx(QLatin1Char('"') + f + QLatin1Char('"'), ctx_.programFolder, QStringLiteral("open"));
}

void frmDataEnv::Clear_Picture() { form_->Picture1->clearPicture(); }

}  // namespace orv
