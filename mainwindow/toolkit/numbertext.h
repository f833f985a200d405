#pragma once
// Number texts of the window with the user's decimal separator.
#include <QLocale>
#include <QString>

namespace tk {

// The picture "00.00": -0.04 gives "-00,04" where the separator is a comma.
QString pictureText(float v, const QLocale& locale = QLocale::system());

// The plain text of a single-precision number: 1171 gives "1171", 2.5 "2,5".
QString plainText(float v, const QLocale& locale = QLocale::system());

}  // namespace tk
