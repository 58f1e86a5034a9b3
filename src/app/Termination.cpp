#include "app/Termination.h"

#include <QApplication>
#include <QMessageBox>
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

void TerminationRequests::requested() {
    if (runBegun_) {
        endOnRequest();
        return;
    }
    endedAtStart_ = true;
    // The start waits in its message's own loop: closing the message hands
    // control back to the start, which sees the request and ends.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(0);
}

}  // namespace orv
