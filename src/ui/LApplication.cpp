#include "LApplication.h"

#include "LController.h"

#include <exception>
#include <stdexcept>

LApplication::LApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool LApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        controller.reportEscapedError(QStringLiteral("Operation Failed"), e);
    } catch (...) {
        controller.reportEscapedError(QStringLiteral("Operation Failed"),
                                      std::runtime_error("An unknown error occurred."));
    }
    return false;
}
