/*
 * Converts the framework's text, character positions, colours and fonts to and from Qt's forms.
 * Text goes to Qt by decoding its bytes as UTF-8 and comes back as UTF-8. The display-text pair
 * also swaps carriage returns and line feeds one unit for one. The position helpers walk the text
 * one character at a time, stepping two units over a high surrogate that has a unit after it.
 */
#include "platform/ui/NativeText.h"

#include "platform/ui/PropertyTable.h"

#include <QApplication>
#include <algorithm>

namespace platform::detail {

QString ToQString(const String& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

String FromQString(const QString& text)
{
    return text.toStdString();
}

QString ToDisplayText(const String& text)
{
    QString shown = ToQString(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

String FromDisplayText(const QString& text)
{
    QString stored = text;
    // A paragraph separator is stored as one carriage return, like a line feed, so the text's
    // length in units is unchanged.
    stored.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    stored.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return FromQString(stored);
}

int Utf16Position(const QString& text, Integer characters)
{
    int position = 0;
    for (Integer counted = 0; counted < characters && position < text.size(); ++counted)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return position;
}

Integer CharacterPosition(const QString& text, int utf16Position)
{
    const int end = std::clamp(utf16Position, 0, static_cast<int>(text.size()));
    Integer characters = 0;
    for (int position = 0; position < end; ++characters)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return characters;
}

QColor ToQColor(Color color)
{
    // The top byte is inverted into Qt's alpha, so framework 0 is Qt's opaque 255. For example,
    // 0x80FF0000 gives red at Qt alpha 127.
    const int alpha = static_cast<int>((color >> 24) & 0xFFu);
    return QColor(static_cast<int>((color >> 16) & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
        static_cast<int>(color & 0xFFu), 255 - alpha);
}

Color FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return (static_cast<Color>(255 - rgb.alpha()) << 24) | (static_cast<Color>(rgb.red()) << 16)
        | (static_cast<Color>(rgb.green()) << 8) | static_cast<Color>(rgb.blue());
}

QFont DesignFont(const QFont& base, const String& family)
{
    QFont font = base;
    if (family.empty() || SameName(family, "System"))
        font.setFamily(QApplication::font().family());
    else
        font.setFamily(ToQString(family));
    return font;
}

} // namespace platform::detail
