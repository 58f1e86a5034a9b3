/*
 * Puts a catch-all around event delivery, because Qt does not support exceptions passing through
 * its event loop. notify hands the base class call to deliverGuarded, which turns a thrown error
 * into words for tellUser.
 */
#include "platform/GuardedApplication.h"

#include <exception>

#include "platform/AppError.h"
#include "platform/Ui.h"

namespace orv {

namespace {

void tellUser(const QString& what) {
    // A prompt that fails in turn must not end the program either.
    try {
        ui().MsgBox(QStringLiteral("Something went wrong: %1\n\nWhat you were doing was stopped; the program goes on "
                                   "and your saved data is safe.")
                        .arg(what),
                    mb::Exclamation, QStringLiteral("Error"));
    } catch (...) {
    }
}

}  // namespace

bool deliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const AppError& e) {
        // An AppError without a description is told by its number, such as "error 58".
        tellUser(e.description().isEmpty() ? QStringLiteral("error %1").arg(e.number()) : e.description());
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it must be caught before it to keep its own
        // wording.
        tellUser(QStringLiteral("the computer ran out of memory."));
    } catch (const std::exception& e) {
        tellUser(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        tellUser(QStringLiteral("an unexpected error occurred."));
    }
    return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

}  // namespace orv
