#pragma once

#include "dictionary/AppContext.h"
#include "dictionary/Forms.h"
#include "dictionary/WindowServices.h"
#include "mainwindow/frmDataEnv.h"

namespace orv::test {

// Shows the main window of the fixture's run with `prompts` standing in for
// the translation windows, as the program installs them at start.
inline frmDataEnv* openMainWindow(TranslationPrompts& prompts) {
    app().services().translationPrompts = &prompts;
    form<frmDataEnv>().show();
    return form<frmDataEnv>().loaded();
}

}  // namespace orv::test
