#pragma once

#include "platform/core/Types.h"

#include <QColor>
#include <QFont>
#include <QString>

// Conversions between the framework's values and Qt's, for the platform's own widgets.
namespace platform::detail {

QString ToQString(const String& text);
String FromQString(const QString& text);

// Lines in the framework's texts are separated by a carriage return; Qt's widgets break lines at a line feed.
// The two swap one for one, so character positions stay the same.
QString ToDisplayText(const String& text);
String FromDisplayText(const QString& text);

// Alpha 0 is opaque in the framework's colours.
QColor ToQColor(Color color);

// The font a text control shows: "System" (or no name) is the application's default font.
QFont DesignFont(const QFont& base, const String& family);

} // namespace platform::detail
