#pragma once

#include <QObject>
#include <QStringList>

class QUrl;

// Takes the place of the desktop's default handlers while it lives: every address handed to
// QDesktopServices::openUrl whose scheme is "mailto", "http" or "https" is kept, in order, and nothing is opened.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    // The addresses opened so far, as text.
    QStringList opened() const { return m_opened; }

public slots:
    void open(const QUrl& url);

private:
    QStringList m_opened;
};
