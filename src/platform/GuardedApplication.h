#pragma once

#include <QApplication>
#include <functional>

namespace orv {

// Delivers one event and stops any error its handler lets escape: the user
// is told in plain words through the Ui service, and the program goes on.
// Returns what `deliver` returned, or false when it failed.
bool deliverGuarded(const std::function<bool()>& deliver);

// The program's application object: every event goes through
// deliverGuarded, so no error of a handler ends the program.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orv
