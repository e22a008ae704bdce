#include "platform/ui/Graphics.h"

#include "platform/core/Dialogs.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PrintFile.h"

#include <QPainter>
#include <QPrinter>

namespace platform {

namespace {

// A point is a unit: 72 of them to the inch.
constexpr double kUnitsPerInch = 72.0;

} // namespace

Graphics::Graphics(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter,
    std::unique_ptr<detail::PrintFile> file, const String& destination)
    : m_printer(std::move(printer))
    , m_painter(std::move(painter))
    , m_file(std::move(file))
    , m_destination(destination)
{
    ApplyFont();
    SetForeColor(m_foreColor);
}

Graphics::~Graphics()
{
    if (m_painter->isActive())
        m_painter->end();
}

void Graphics::EndJob()
{
    if (!m_painter->isActive())
        return;
    // Ending the painter completes the job: the last page goes to the printer or the file. Qt's PDF engine ends
    // well whatever became of its writes (it drops their errors), so a file is checked itself before it takes the
    // place of what was there.
    const bool ended = m_painter->end();
    QString reason;
    const bool written = !m_file || (ended && m_file->PutInPlace(&reason));
    m_file.reset();
    if (!ended || !written) {
        RuntimeMsgBox("Can't finish printing to " + m_destination
            + (reason.isEmpty() ? String() : ": " + detail::FromQString(reason)) + ".");
    }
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
