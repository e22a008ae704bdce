#include "platform/ui/NativeText.h"

#include "platform/ui/PropertyTable.h"

#include <QApplication>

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
    stored.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    stored.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return FromQString(stored);
}

QColor ToQColor(Color color)
{
    const int alpha = static_cast<int>((color >> 24) & 0xFFu);
    return QColor(static_cast<int>((color >> 16) & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
        static_cast<int>(color & 0xFFu), 255 - alpha);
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
