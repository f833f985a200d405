// One process start: "startup_probe klimara" or "startup_probe bare" builds
// the window, shows it, waits for its first complete paint and exits. Run it
// under /usr/bin/time -v (bench/startup.sh) to compare time and peak memory.
#include <QApplication>
#include <cstring>

#include "bench/bare_window.h"
#include "bench/first_paint.h"
#include "mainwindow/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        BareWindow w;
        FirstPaint::showAndWait(w);
    } else {
        Form1 w;
        FirstPaint::showAndWait(w);
    }
    return 0;
}
