#include "platform/ui/StyledTextPrinter.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/NativeText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {

StyledTextPrinter::StyledTextPrinter(
    std::shared_ptr<Graphics> graphics, std::unique_ptr<QTextDocument> text, Integer width, Color textColor)
    : m_graphics(std::move(graphics))
    , m_text(std::move(text))
    , m_textColor(textColor)
{
    if (!m_graphics || !m_text)
        RaiseNilObjectException();
    // Laid out with the printer's own font measures: a text laid out for the screen prints a third too large at
    // 72 units to the inch, and its lines break elsewhere.
    m_text->documentLayout()->setPaintDevice(&m_graphics->Printer());
    m_text->setDocumentMargin(0);
    m_text->setTextWidth(width * m_graphics->PixelsPerUnit());
    // The layout goes on lazily in steps; the document's size is known only once all of it is laid out.
    m_text->documentLayout()->documentSize();
    for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            m_lines.push_back({ layout->position().y() + line.y(), line.height() });
        }
    }
    // An empty text has one empty line; there is nothing to print.
    if (m_text->isEmpty())
        m_lines.clear();
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::DrawBlock(Integer x, Integer y, Integer height)
{
    if (Eof())
        return;
    const double pixels = m_graphics->PixelsPerUnit();
    const double top = m_lines[m_next].top;
    const double limit = top + height * pixels;
    std::size_t end = m_next + 1;
    while (end < m_lines.size() && m_lines[end].top + m_lines[end].height <= limit)
        ++end;
    const double bottom = m_lines[end - 1].top + m_lines[end - 1].height;

    QPainter& painter = m_graphics->Painter();
    painter.save();
    painter.translate(x * pixels, y * pixels - top);
    painter.setClipRect(QRectF(0, top, m_text->textWidth(), bottom - top));
    // The layout draws every line that meets its clip, the lines just touching it too (the painter's clip hides
    // them, yet their text would stand in the printed file): a pixel in from either edge, it meets ours alone.
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top + 1, m_text->textWidth(), bottom - top - 2);
    context.palette.setColor(QPalette::Text, detail::ToQColor(m_textColor));
    m_text->documentLayout()->draw(&painter, context);
    painter.restore();
    m_next = end;
}

} // namespace platform
