/*
 * Forwards a window's document and sound requests to the run's shared shell, program folder and
 * audio device from app().
 */
#include "dictionary/Forms.h"

#include "platform/AudioDevice.h"
#include "platform/Shell.h"

namespace orv {

long FormRoutines::SEx(const QString& strFile, const QString& strPath, const QString& strCommand) {
    return orv::SEx(app().shell(), app().programFolder(), strFile, strPath, strCommand);
}

void FormRoutines::PlaySound(const QString& fileName) { app().audio().playSound(fileName); }

}  // namespace orv
