/*
 * Runs the loopback server behind a private State: newConnection drains pending sockets in Accept,
 * and each socket buffers bytes until the first blank line ends a request. That request is
 * recorded once and handed to Respond, which acts on the mode that the last AnswerWith, StaySilent
 * or SendEndlessly set. A mode change therefore applies only to requests completed after it.
 * Silent connections stay in waiting until AnswerWaiting, and the byte and client-close counters
 * accumulate in State for the getters.
 */
#include "tests/support/LoopbackServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>
#include <vector>

namespace {

enum class Mode
{
    Answer,
    Silent,
    Endless
};

// What an endless sender keeps queued at most: enough to keep the client busy, never the whole stream.
constexpr qint64 kQueued = 256 * 1024;

// ms between the last byte of an answer leaving and the reset that follows it.
constexpr int kResetDelay = 50;
// Marks a connection that the server itself reset: its end is not the client's doing.
constexpr const char* kResetByServer = "resetByServer";

} // namespace

struct LoopbackServer::State
{
    QTcpServer server;
    // Until told otherwise, a new server holds every request unanswered.
    Mode mode = Mode::Silent;
    QByteArray answer;
    Ending ending = Ending::Close;
    QByteArray chunk;
    QList<QByteArray> requests;
    // QPointer, so a connection already freed by deleteLater reads as null in AnswerWaiting.
    std::vector<QPointer<QTcpSocket>> waiting;
    // The sum of what write accepted into each socket's buffer, not what has reached the client.
    qint64 sent = 0;
    int closedByClient = 0;

    void Write(QTcpSocket* connection, const QByteArray& bytes) { sent += connection->write(bytes); }

    void Pump(QTcpSocket* connection)
    {
        // Tops the write buffer up to kQueued, so the stream grows only as fast as the client
        // drains it; each bytesWritten calls Pump again.
        while (connection->state() == QAbstractSocket::ConnectedState && connection->bytesToWrite() < kQueued)
            Write(connection, chunk);
    }

    // Closing with a zero linger time sends a reset, and drops whatever is still unsent: the reset waits until the
    // bytes have left, and a little longer, so that the client has them before it.
    static void ResetOnceSent(QTcpSocket* connection)
    {
        connection->flush();
        // Parented to the connection, so the timer is dropped if the socket goes first.
        QTimer::singleShot(kResetDelay, connection, [connection] {
            // Bytes are still buffered: look again after another kResetDelay.
            if (connection->bytesToWrite() > 0) {
                ResetOnceSent(connection);
                return;
            }
            // Set before abort so that the disconnected handler in Accept does not count this end
            // as the client's.
            connection->setProperty(kResetByServer, true);
            // Linger on with zero seconds turns the close that abort makes into a reset.
            const linger now { 1, 0 };
            ::setsockopt(static_cast<int>(connection->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            connection->abort();
        });
    }

    void Respond(QTcpSocket* connection)
    {
        switch (mode) {
        case Mode::Answer:
            Write(connection, answer);
            if (ending == Ending::Close)
                connection->disconnectFromHost();
            else if (ending == Ending::Reset)
                ResetOnceSent(connection);
            break;
        case Mode::Silent:
            waiting.emplace_back(connection);
            break;
        case Mode::Endless:
            Write(connection, answer);
            QObject::connect(
                connection, &QTcpSocket::bytesWritten, connection, [this, connection] { Pump(connection); });
            Pump(connection);
            break;
        }
    }

    void Accept()
    {
        while (QTcpSocket* connection = server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            QObject::connect(connection, &QTcpSocket::disconnected, connection, [this, connection] {
                if (!connection->property(kResetByServer).toBool())
                    ++closedByClient;
                connection->deleteLater();
            });
            QObject::connect(connection, &QTcpSocket::readyRead, connection, [this, connection, request] {
                // Checked before appending so that a request is answered once: bytes after the
                // blank line (a body, a second request) are read and dropped. For example, "GET /
                // HTTP/1.1\r\n" and then "\r\n" respond on the second chunk, and a third chunk
                // returns at once.
                const bool complete = request->contains("\r\n\r\n");
                request->append(connection->readAll());
                if (complete || !request->contains("\r\n\r\n"))
                    return;
                requests.append(*request);
                Respond(connection);
            });
        }
    }
};

LoopbackServer::LoopbackServer()
    : m_state(std::make_unique<State>())
{
    QObject::connect(&m_state->server, &QTcpServer::newConnection, [state = m_state.get()] { state->Accept(); });
    // Port 0 lets the system pick a free port, which Port() then reads.
    m_state->server.listen(QHostAddress::LocalHost, 0);
}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::AnswerWith(QByteArray answer, Ending ending)
{
    m_state->mode = Mode::Answer;
    m_state->answer = std::move(answer);
    m_state->ending = ending;
}

void LoopbackServer::StaySilent()
{
    m_state->mode = Mode::Silent;
}

void LoopbackServer::AnswerWaiting(const QByteArray& answer)
{
    for (const auto& connection : m_state->waiting) {
        if (connection && connection->state() == QAbstractSocket::ConnectedState) {
            m_state->Write(connection, answer);
            connection->disconnectFromHost();
        }
    }
    m_state->waiting.clear();
}

void LoopbackServer::SendEndlessly(QByteArray head, QByteArray chunk)
{
    m_state->mode = Mode::Endless;
    m_state->answer = std::move(head);
    m_state->chunk = std::move(chunk);
}

quint16 LoopbackServer::Port() const
{
    return m_state->server.serverPort();
}

QString LoopbackServer::WebSite(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(Port()) + path;
}

QList<QByteArray> LoopbackServer::Requests() const
{
    return m_state->requests;
}

qint64 LoopbackServer::BytesSent() const
{
    return m_state->sent;
}

int LoopbackServer::ClosedByClient() const
{
    return m_state->closedByClient;
}

// Listens on a system-picked port and closes at once, so that nothing listens on the number it
// returns.
quint16 LoopbackServer::ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
