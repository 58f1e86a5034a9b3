#pragma once

namespace orv {

struct WindowServices;

namespace mainwindow {

// Makes the loaded main window's search box, picture box and Yoruba search
// button the parts the windows below it reach (WindowServices::mainWindow);
// while no main window is loaded they give nothing and do nothing.
void installMainWindowParts(WindowServices& services);

}  // namespace mainwindow
}  // namespace orv
