#pragma once

#include "platform/core/Types.h"

#include <memory>

class QPainter;
class QPrinter;

namespace platform {

namespace detail {
class PrintFile;
}

// The pages of a print job to draw on. Coordinates and sizes are in units of 1/72 inch from the top-left corner of
// the page's printable area, whatever the printer's resolution, so a drawing has the same size on paper and in a
// PDF file. The job is complete, and sent, at EndJob; a job to a printer is also sent when the graphics goes, but a
// file takes a printout only at EndJob.
class Graphics
{
public:
    // Takes the printer, a painter already begun on it and, for a job printed to a file, that file; `destination`
    // names the printer or the file in messages ("the file \"help.pdf\"").
    Graphics(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter,
        std::unique_ptr<detail::PrintFile> file, const String& destination);
    // Ends a job that EndJob has not ended, unchecked: a destructor shows no message box. A file is left as it was.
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

    // Ends the job: the last page goes to the printer or the file, and nothing more is drawn. A job that did not
    // complete (the printer did not take its end, or the file did not take the whole printout: a full disk, the
    // file-size limit) is said in a message box naming the printer or the file, with the system's reason where
    // there is one, before this returns; a file is then left as it was.
    void EndJob();

    // For the platform's own drawing: the painter works in the printer's device pixels, this many to a unit.
    QPainter& Painter() const { return *m_painter; }
    QPrinter& Printer() const { return *m_printer; }
    double PixelsPerUnit() const;

private:
    void ApplyFont();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter; // ends before the printer goes
    std::unique_ptr<detail::PrintFile> m_file; // nil for a printer
    String m_destination;
    String m_textFont = "System";
    float m_textSize = 0;
    Color m_foreColor = 0;
    bool m_bold = false;
};

} // namespace platform
