// Start-up of the program.
#include "ui/app.h"

#include <QApplication>
#include <QMainWindow>

namespace tessels {

int runapp(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Radoz Or Uveraza");
    w.show();
    return app.exec();
}

} // namespace tessels
