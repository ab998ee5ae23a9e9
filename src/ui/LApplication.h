// The window's application object. Every user action that reaches the card runs inside the controller's
// guard; should an error still escape an event handler, it stops here, as a popup, instead of ending the
// program.
#pragma once

#include <QApplication>

class LApplication : public QApplication {
    Q_OBJECT

  public:
    LApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
