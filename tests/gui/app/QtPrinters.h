#pragma once

#include <QRect>
#include <ostream>

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}
