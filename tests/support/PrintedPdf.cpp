/*
 * Drives the print dialog through its child widgets, found by object name, and reads the printed
 * PDF back by running poppler's command-line tools and parsing what they write to standard output.
 * Each reader starts one tool per call on the file's path, so the file must be fully written
 * before any of them is called.
 */
#include "tests/support/PrintedPdf.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace PrintedPdf {

namespace {

// Waits up to 30 seconds and returns whatever the tool wrote to standard output; a tool that
// cannot start gives empty output, which PageCount turns into 0 and the other readers into an
// empty list.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

} // namespace

void PrintToFile(QWidget* dialog, const QString& path)
{
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* file = dialog->findChild<QLineEdit*>("filename");
    if (!printers || !file)
        return;
    // The match is by substring, so the first printer whose name contains "PDF" anywhere is
    // chosen.
    const int pdf = printers->findText("PDF", Qt::MatchContains);
    printers->setCurrentIndex(pdf);
    // Selecting the suggested name first makes the typed path replace it instead of being added to
    // it.
    file->selectAll();
    QTest::keyClicks(file, path);
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        // Mnemonic ampersands are removed so "&Print" matches, and only visible buttons count, so
        // a hidden button with the same text is never pressed.
        if (button->isVisible() && button->text().remove('&') == "Print") {
            button->click();
            return;
        }
    }
}

int PageCount(const QString& path)
{
    const QString info = QString::fromUtf8(Run("pdfinfo", { path }));
    // The multiline option lets ^ and $ match at each line of pdfinfo's report, so a line such as
    // "Pages:          3" gives 3 wherever it falls.
    const auto match = QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<QStringList> PageLines(const QString& path)
{
    // pdftotext ends every page with a form feed.
    const QString text = QString::fromUtf8(Run("pdftotext", { path, "-" }));
    QList<QStringList> pages;
    // Blank lines are dropped and the rest trimmed; a page with no text in the middle of the file
    // stays as an empty list.
    for (const QString& page : text.split('\f')) {
        QStringList lines;
        for (const QString& line : page.split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        }
        pages << lines;
    }
    // The form feed after the last page leaves one empty piece behind, so without this a two-page
    // file would give three entries.
    if (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

QList<Word> Words(const QString& path, int page)
{
    const QString html = QString::fromUtf8(
        Run("pdftotext", { "-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-" }));
    // Captures the four coordinates and the raw text of each word element in pdftotext's -bbox
    // output; the text is taken as it appears between the tags.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << Word { m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble() };
    }
    return words;
}

QImage Page(const QString& path, int page, int dpi)
{
    // The folder and the rendered file are removed on return, so the image is loaded before then;
    // -singlefile makes pdftoppm write prefix.png with no page number in the name.
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    Run("pdftoppm",
        { "-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
            path, prefix });
    // A null image results when no file was rendered.
    return QImage(prefix + ".png");
}

} // namespace PrintedPdf
