/*
 * Shows the file named by Multimedia99 in the picture box on a click, and hands it to the shell on
 * a double click.
 */
#include <QImage>

#include "app/PictureBox.h"
#include "app/frmDataEnv.h"
#include "platform/Paths.h"

namespace orv {

// Shows the picture named by Multimedia99, stretched over the box.
void frmDataEnv::Picture1_Click() {
    const fs::PathResolver resolver(app().programFolder());
    const auto stored = resolver.storedPartOf(vars().Multimedia99);
    // A path with no stored part, a missing file and an unreadable image all end in a cleared box.
    const auto path = stored ? resolver.existing(*stored) : std::nullopt;
    QImage img;
    if (path && img.load(*path)) Picture1->setPicture(img);
    else Clear_Picture();
}

void frmDataEnv::Picture1_DblClick() {
    SEx(QLatin1Char('"') + vars().Multimedia99 + QLatin1Char('"'), app().programFolder(), QStringLiteral("open"));
}

void frmDataEnv::Clear_Picture() { Picture1->clearPicture(); }

}  // namespace orv
