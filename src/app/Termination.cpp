#include "app/Termination.h"

#include <QApplication>
#include <QWidget>

#include "dictionary/AppContext.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Processes.h"

namespace orv {

void endOnRequest() {
    app().processes().requestEnd();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        for (MciDevice* m : w->findChildren<MciDevice*>()) {
            try {
                m->Close();
            } catch (const AppError&) {
                // Closing drops the take first; a failure after that changes nothing.
            }
        }
    }
    app().processes().quit();
}

}  // namespace orv
