#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

// A web server of the test's own on 127.0.0.1, at a port the system picks. It reads each request up to its empty
// line, keeps it, and then does what it was told: answer with fixed bytes (and close, keep the connection open,
// or reset it once the bytes have gone), stay silent until told to answer, or send without end for as long as the
// client reads.
class LoopbackServer
{
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    enum class Ending
    {
        Close,
        KeepOpen,
        Reset // a TCP reset rather than an orderly close, as a server that crashes or drops the connection sends
    };
    void AnswerWith(QByteArray answer, Ending ending = Ending::Close);
    // Requests are read and left unanswered, until AnswerWaiting.
    void StaySilent();
    // Answers the connections that are still open and waiting, then closes them.
    void AnswerWaiting(const QByteArray& answer);
    // Sends `head`, then `chunk` again and again while the client reads.
    void SendEndlessly(QByteArray head, QByteArray chunk);

    quint16 Port() const;
    // "http://127.0.0.1:PORT", followed by the path.
    QString WebSite(const QString& path = {}) const;

    QList<QByteArray> Requests() const;
    qint64 BytesSent() const;
    // Connections the client has closed (or dropped).
    int ClosedByClient() const;

    // A port on 127.0.0.1 that nothing listens on: connecting there is refused.
    static quint16 ClosedPort();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
