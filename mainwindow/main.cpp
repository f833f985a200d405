/*
 * Starts the Qt application with Portuguese Qt texts, shows the main form and runs the event loop.
 */
#include <QApplication>

#include "mainwindow/form1.h"
#include "mainwindow/toolkit/seams.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::loadQtPortuguese();
    Form1 form;
    form.show();
    return app.exec();
}
