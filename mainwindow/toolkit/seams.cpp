/*
 * Sends every message box through show, which hands the Message to the test seam when one is set
 * and otherwise runs a modal QMessageBox. The clipboard in use is a pointer that starts at the
 * default Clipboard and falls back to it; that Clipboard forwards to the system clipboard.
 */
#include "mainwindow/toolkit/seams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tk {

namespace {
MessageSeam messageSeam;
Clipboard systemClipboard;
Clipboard* current = &systemClipboard;

QMessageBox::StandardButton show(QWidget* parent, const Message& m)
{
    if (messageSeam) return messageSeam(m);
    QString text = m.text;
    // Carriage returns become line feeds so that QMessageBox breaks the lines.
    QMessageBox box(m.icon, m.title, text.replace('\r', '\n'), m.buttons, parent);
    box.setDefaultButton(m.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void setMessageSeam(MessageSeam seam) { messageSeam = std::move(seam); }

void inform(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, {text, title, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return show(parent, {text, title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) ==
           QMessageBox::Yes;
}

bool loadQtPortuguese()
{
    static QTranslator* qtbase = nullptr;
    // The translator is kept after the first success, so it is never installed twice; after a
    // failure, the next call tries again.
    if (qtbase) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    qtbase = t;
    return true;
}

void Clipboard::clear() { QGuiApplication::clipboard()->clear(); }
void Clipboard::setImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

Clipboard& clipboard() { return *current; }
void setClipboard(Clipboard* c) { current = c ? c : &systemClipboard; }

}  // namespace tk
