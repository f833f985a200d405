/*
 * Both texts are built with a point as separator, and then each point is swapped for the locale's
 * decimal separator.
 */
#include "mainwindow/toolkit/numbertext.h"

#include "mainwindow/numbers.h"

namespace tk {

QString pictureText(float v, const QLocale& locale)
{
    return QString::fromStdString(picture0000(v, '.')).replace('.', locale.decimalPoint());
}

QString plainText(float v, const QLocale& locale)
{
    return QString::fromStdString(plainNumber(v, '.')).replace('.', locale.decimalPoint());
}

}  // namespace tk
