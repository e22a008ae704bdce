#pragma once

#include "platform/core/Types.h"

#include <memory>

class QPainter;
class QPrinter;

namespace platform {

// The pages of a print job to draw on. Coordinates and sizes are in units of 1/72 inch from the top-left corner of
// the page's printable area, whatever the printer's resolution, so a drawing has the same size on paper and in a
// PDF file. The job is complete, and sent, when the graphics goes.
class Graphics
{
public:
    // Takes the printer and a painter already begun on it.
    Graphics(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The font, size (in points; 0 is the system's size), colour and weight of what the graphics draws itself;
    // styled text brings its own.
    String TextFont() const { return m_textFont; }
    void SetTextFont(const String& font);
    float TextSize() const { return m_textSize; }
    void SetTextSize(float size);
    Color ForeColor() const { return m_foreColor; }
    void SetForeColor(Color color);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);

    // Ends the current page and starts a new, empty one.
    void NextPage();

    // For the platform's own drawing: the painter works in the printer's device pixels, this many to a unit.
    QPainter& Painter() const { return *m_painter; }
    QPrinter& Printer() const { return *m_printer; }
    double PixelsPerUnit() const;

private:
    void ApplyFont();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter; // ends before the printer goes
    String m_textFont = "System";
    float m_textSize = 0;
    Color m_foreColor = 0;
    bool m_bold = false;
};

} // namespace platform
