#include "platform/core/ShowURL.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

void GlobalShowURL(const String& url)
{
    // On Linux Qt runs xdg-open (found on PATH) with the address; its result is the handler's business alone.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))));
}

} // namespace platform
