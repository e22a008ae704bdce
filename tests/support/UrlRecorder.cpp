/*
 * Registers this object's open slot for each scheme when built and unregisters it when destroyed,
 * so QDesktopServices::openUrl delivers those addresses to the list.
 */
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const char* const kSchemes[] = { "mailto", "http", "https" };

} // namespace

UrlRecorder::UrlRecorder()
{
    // The handler is named by text, so open must stay a slot taking a QUrl.
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlRecorder::open(const QUrl& url)
{
    m_opened << url.toString();
}
