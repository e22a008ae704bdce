#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// Printing to a PDF file as a person does with the system's print dialog, and reading the file back with
// poppler's tools, as a person reading the printout would.
namespace PrintedPdf {

// Answers the print dialog: chooses the printer that prints to a PDF file, types the file's path and presses
// Print.
void PrintToFile(QWidget* dialog, const QString& path);

// The number of pages (0 when the file is no PDF).
int PageCount(const QString& path);

// The text of each page, as pdftotext reads it: one entry per page, in page order, each page's lines in order.
QList<QStringList> PageLines(const QString& path);

// Each word on the page (1-based) with its box, in points from the page's top-left corner.
struct Word
{
    QString text;
    double left, top, right, bottom;
};
QList<Word> Words(const QString& path, int page);

// The page rendered at `dpi`.
QImage Page(const QString& path, int page, int dpi);

} // namespace PrintedPdf
