#include "platform/ui/Graphics.h"

#include "platform/ui/NativeText.h"

#include <QPainter>
#include <QPrinter>

namespace platform {

namespace {

// A point is a unit: 72 of them to the inch.
constexpr double kUnitsPerInch = 72.0;

} // namespace

Graphics::Graphics(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter)
    : m_printer(std::move(printer))
    , m_painter(std::move(painter))
{
    ApplyFont();
    SetForeColor(m_foreColor);
}

Graphics::~Graphics()
{
    // Ending the painter completes the job: the last page goes to the printer or the file.
    m_painter->end();
}

void Graphics::SetTextFont(const String& font)
{
    m_textFont = font;
    ApplyFont();
}

void Graphics::SetTextSize(float size)
{
    m_textSize = size;
    ApplyFont();
}

void Graphics::SetForeColor(Color color)
{
    m_foreColor = color;
    m_painter->setPen(detail::ToQColor(color));
}

void Graphics::SetBold(bool bold)
{
    m_bold = bold;
    ApplyFont();
}

void Graphics::NextPage()
{
    m_printer->newPage();
}

double Graphics::PixelsPerUnit() const
{
    return m_printer->resolution() / kUnitsPerInch;
}

void Graphics::ApplyFont()
{
    // Point sizes are the printer's own: its painter turns them into its pixels.
    QFont font = detail::DesignFont(QFont(), m_textFont);
    if (m_textSize > 0)
        font.setPointSizeF(m_textSize);
    font.setBold(m_bold);
    m_painter->setFont(font);
}

} // namespace platform
