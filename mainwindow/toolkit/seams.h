#pragma once
// Message boxes and the clipboard, each through one seam that tests can
// replace: a test reads what would be shown and answers it.
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <functional>

namespace tk {

struct Message {
    QString text;  // lines joined by carriage returns
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

using MessageSeam = std::function<QMessageBox::StandardButton(const Message&)>;

// Replaces the message boxes; an empty seam brings back the real ones.
void setMessageSeam(MessageSeam seam);

// Information icon, OK; waits until the user closes it.
void inform(QWidget* parent, const QString& text, const QString& title);

// Question icon, Yes and No with No the default; true on Yes.
bool askYesNo(QWidget* parent, const QString& text, const QString& title);

// Qt's own texts (the buttons Yes and No among them) in Brazilian Portuguese,
// from Qt's translations; false where they are not installed.
bool loadQtPortuguese();

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear();
    virtual void setImage(const QImage& image);
};

// The clipboard in use; setClipboard(nullptr) brings back the system's.
Clipboard& clipboard();
void setClipboard(Clipboard* c);

}  // namespace tk
