#include "mainwindow/LoadedMainWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "dictionary/Forms.h"
#include "dictionary/WindowServices.h"
#include "mainwindow/frmDataEnv.h"
#include "media/PictureBox.h"

namespace orv::mainwindow {

namespace {

// The controls are found by the names the system gives them, so the window
// keeps them to itself.
template <typename C>
C* mainControl(const char* name) {
    if (!AppContext::exists()) return nullptr;
    frmDataEnv* m = form<frmDataEnv>().loaded();
    return m ? m->findChild<C*>(QString::fromLatin1(name)) : nullptr;
}

class LoadedMainWindow final : public MainWindowParts {
public:
    QLineEdit* searchBox() override { return mainControl<QLineEdit>("Text3"); }
    PictureBox* picture() override { return mainControl<PictureBox>("Picture1"); }
    void showYorubaSearch() override {
        if (auto* button = mainControl<QPushButton>("Command9")) button->setVisible(true);
    }
};

}  // namespace

void installMainWindowParts(WindowServices& services) {
    static LoadedMainWindow window;
    services.mainWindow = &window;
}

}  // namespace orv::mainwindow
