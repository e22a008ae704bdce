#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <vector>

class QTextDocument;

namespace platform {

class Graphics;

// Draws a styled text on the pages of a print job, block by block. The text is laid out once, when the printer is
// made, in lines of the given width for the printer itself (its fonts' measures at its resolution, not the
// screen's), and keeps the fonts, weights and colours it had; text without a colour of its own takes `textColor`.
// Made by TextArea::styledTextPrinter.
class StyledTextPrinter
{
public:
    StyledTextPrinter(
        std::shared_ptr<Graphics> graphics, std::unique_ptr<QTextDocument> text, Integer width, Color textColor);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter&) = delete;
    StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

    // True once every line has been drawn (at once for an empty text). The framework's EOF; the C library
    // takes that name for a macro.
    bool Eof() const { return m_next >= m_lines.size(); }

    // Draws the next lines that fit whole into a block `height` units high whose top-left corner is at (x, y), and
    // goes past them. A line is never cut between two blocks: the block ends before a line that would not fit,
    // except that a line taller than the whole block is drawn alone, so that printing always moves on.
    void DrawBlock(Integer x, Integer y, Integer height);

private:
    // One line of the laid-out text: its top and height in the printer's pixels.
    struct Line
    {
        double top;
        double height;
    };

    std::shared_ptr<Graphics> m_graphics;
    std::unique_ptr<QTextDocument> m_text;
    Color m_textColor;
    std::vector<Line> m_lines;
    std::size_t m_next = 0; // the first line not yet drawn
};

} // namespace platform
