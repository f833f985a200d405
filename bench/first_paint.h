#pragma once
// Shows a window and returns when its first complete paint is done.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

class FirstPaint : public QObject {
public:
    static void showAndWait(QWidget& w)
    {
        FirstPaint probe;
        w.installEventFilter(&probe);
        w.show();
        // A whole update of the window's tree runs inside one event: the first
        // call that saw the window's paint event has finished every child too.
        while (!probe.painted_) QCoreApplication::processEvents(QEventLoop::AllEvents);
        w.removeEventFilter(&probe);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};
