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

// Qt counts positions in a text in UTF-16 code units, the framework in characters: a character beyond the Basic
// Multilingual Plane is two units. Positions outside the text are brought to its ends.
int Utf16Position(const QString& text, Integer characters);
Integer CharacterPosition(const QString& text, int utf16Position);

// Alpha 0 is opaque in the framework's colours.
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

// The font a text control shows: "System" (or no name) is the application's default font.
QFont DesignFont(const QFont& base, const String& family);

} // namespace platform::detail
