/*
 * Passes each event on to Qt inside a try block; an exception from a handler goes to the global
 * controller, and the event is then reported as not handled.
 */
#include "LApplication.h"

#include "LController.h"

#include <exception>
#include <stdexcept>

LApplication::LApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool LApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        controller.reportEscapedError(QCoreApplication::translate("LApplication", "Operation Failed"), e);
    } catch (...) {
        // A thrown value that is no std::exception carries no text, so a runtime_error supplies
        // it.
        controller.reportEscapedError(
            QCoreApplication::translate("LApplication", "Operation Failed"),
            std::runtime_error(
                QCoreApplication::translate("LController", "An unknown error occurred.").toStdString()));
    }
    return false;
}
