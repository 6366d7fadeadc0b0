#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Program program;
    if (program.ended()) return 0;
    return QApplication::exec();
}
