#include "platform/net/HTTPSocket.h"

#include "platform/net/HttpMessage.h"
#include "platform/ui/ControlClass.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <cerrno>
#include <sys/socket.h>
#include <utility>

namespace platform {

using detail::Kept;
using detail::PropertyDef;

namespace {

// Bytes are taken from the connection this many at a time, one chunk per turn of the event loop, and the socket is
// unbuffered, so Qt keeps none of its own: a server that sends without end costs neither memory nor a blocked
// event loop.
constexpr qint64 kChunk = 64 * 1024;

Integer CodeOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return kSocketNameNotResolved;
    case QAbstractSocket::ConnectionRefusedError:
        return kSocketConnectionRefused;
    case QAbstractSocket::NetworkError: // no route to the host or its network
    case QAbstractSocket::SocketTimeoutError: // the attempt to connect had no answer
        return kSocketHostUnreachable;
    default:
        return kSocketConnectFailed;
    }
}

// What the connection holds next for its reader.
enum class Arrival
{
    Bytes, // bytes to read
    Nothing, // nothing yet
    End, // the server's orderly close, once every byte before it has been read
    Break, // a reset or another failure, once every byte before it has been read
};

// Qt reports a reset as the very RemoteHostClosedError of an orderly close, and closes the connection before
// saying so: the two are told apart here, by a look at the connection that takes nothing from it.
Arrival Peek(qintptr descriptor)
{
    char byte = 0;
    const ssize_t peeked = ::recv(static_cast<int>(descriptor), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0)
        return Arrival::Bytes;
    if (peeked == 0)
        return Arrival::End;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Arrival::Nothing : Arrival::Break;
}

} // namespace

// One request on its own connection. It calls its socket back once, with the page or the error, and never again;
// once the socket lets go of it (Detach), it calls nothing at all.
class HTTPSocket::Request final : public QObject
{
public:
    Request(HTTPSocket& owner, String url, String host, double port, String bytes)
        : m_owner(&owner)
        , m_url(std::move(url))
        , m_host(std::move(host))
        , m_port(port)
        , m_bytes(std::move(bytes))
        , m_chunk(static_cast<qsizetype>(kChunk), Qt::Uninitialized)
    {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        connect(&m_socket, &QTcpSocket::connected, this, [this] {
            m_connected = true;
            m_socket.write(m_bytes.data(), static_cast<qint64>(m_bytes.size()));
        });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { Take(); });
        // Unbuffered, the socket reads nothing by itself, so the end of the answer is found by Take. What Qt
        // reports on its own once connected is a failure underneath (a write that could not be made, say).
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (!m_connected)
                DeliverError(CodeOf(error));
            else
                Ended(Arrival::Break);
        });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] { Ended(Arrival::Break); });
    }

    void Start()
    {
        // Dropped before it could start: it connects nowhere.
        if (!m_owner)
            return;
        if (m_host.empty() || m_port < 1 || m_port > 65535 || m_port != static_cast<quint16>(m_port)) {
            DeliverError(kSocketConnectFailed);
            return;
        }
        m_socket.connectToHost(
            QString::fromStdString(m_host), static_cast<quint16>(m_port), QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    void Detach()
    {
        m_owner = nullptr;
        m_socket.disconnect(this);
        m_socket.abort();
    }

private:
    void Take()
    {
        const Arrival arrival = Peek(m_socket.socketDescriptor());
        if (arrival == Arrival::End || arrival == Arrival::Break) {
            Ended(arrival);
            return;
        }
        // Reading, even when it finds nothing, is what lets the socket report the next bytes.
        const qint64 read = m_socket.read(m_chunk.data(), kChunk);
        if (read < 0) {
            Ended(Arrival::Break);
            return;
        }
        m_reader.Add(std::string_view(m_chunk.constData(), static_cast<std::size_t>(read)));
        if (m_reader.TooLarge())
            DeliverError(kSocketTooLarge);
        else if (m_reader.Complete())
            DeliverPage();
    }

    // The connection is over before the page was complete. Content that had begun and then broke off, or fell
    // short of its announced length, is not the page: it is reported as cut short. Without any content there is
    // nothing to mistake for a page, and the page comes as it stands, empty.
    void Ended(Arrival how)
    {
        if (m_reader.ContentBegan() && (how == Arrival::Break || m_reader.ShortOfLength()))
            DeliverError(kSocketCutShort);
        else
            DeliverPage();
    }

    // Lets go of the socket first: whatever the event's handler does (close the window, start another request)
    // finds this request over.
    HTTPSocket* Finish()
    {
        HTTPSocket* owner = std::exchange(m_owner, nullptr);
        if (owner)
            owner->Drop();
        return owner;
    }

    void DeliverPage()
    {
        if (HTTPSocket* owner = Finish())
            owner->Delivered(
                m_url, m_reader.Status(), std::make_shared<InternetHeaders>(m_reader.Headers()), m_reader.Content());
    }

    void DeliverError(Integer code)
    {
        if (HTTPSocket* owner = Finish())
            owner->Failed(code);
    }

    HTTPSocket* m_owner;
    const String m_url;
    const String m_host;
    const double m_port;
    const String m_bytes;
    QByteArray m_chunk;
    QTcpSocket m_socket;
    http::ResponseReader m_reader;
    bool m_connected = false;
};

const PropertyDef<HTTPSocket> HTTPSocket::kProperties[] = {
    // Get names the server each time; the address between requests shows nothing.
    Kept<HTTPSocket>("Address", PropertyType::String),
    // Requests go straight to the server: no socket of the system is given a proxy.
    Kept<HTTPSocket>("HTTPProxyAddress", PropertyType::String),
    Kept<HTTPSocket>("HTTPProxyPort", PropertyType::Integer),
    { "Port", PropertyType::Integer, [](HTTPSocket& c, const PropertyValue& v) { c.SetPort(detail::AsInteger(v)); } },
    // A request never blocks the event loop, so there is nothing to yield.
    Kept<HTTPSocket>("Yield", PropertyType::Boolean),
};

const EventSpec HTTPSocket::kEvents[] = {
    { "PageReceived",
        typeid(std::function<void(HTTPSocket&, String, Integer, std::shared_ptr<InternetHeaders>, String)>) },
    { "Error", typeid(std::function<void(HTTPSocket&, Integer)>) },
};

template class PropertyClass<HTTPSocket, ControlBase>;
template class ControlClass<HTTPSocket, ControlBase>;

HTTPSocket::HTTPSocket() = default;

HTTPSocket::~HTTPSocket()
{
    if (!m_request)
        return;
    m_request->Detach();
    // A request still under way when the process ends (its window open at exit) outlives the Qt application,
    // and a connection cannot be torn down without it: it is left to the process's end.
    if (!QCoreApplication::instance())
        static_cast<void>(m_request.release());
}

void HTTPSocket::Constructor()
{
    m_requestHeaders.SetHeader("Accept", "*/*");
    m_requestHeaders.SetHeader("Accept-Language", "en");
    m_defaultPort = 80;
}

void HTTPSocket::Get(const String& url)
{
    Drop();
    const http::Target target = http::SplitUrl(url);
    m_requestHeaders.SetHeader("Host", target.server);
    double port = target.port;
    if (port == 0)
        port = m_port != 0 ? m_port : m_defaultPort;
    m_request
        = std::make_unique<Request>(*this, url, target.host, port, http::RequestBytes(target.path, m_requestHeaders));
    // Started from the event loop, so that even an address refused at once is reported after Get has returned.
    Request* request = m_request.get();
    QMetaObject::invokeMethod(
        request, [request] { request->Start(); }, Qt::QueuedConnection);
}

void HTTPSocket::WindowClosed()
{
    Drop();
}

void HTTPSocket::Drop()
{
    if (!m_request)
        return;
    m_request->Detach();
    // The request may be inside one of its own signals: it goes once the event loop runs.
    m_request.release()->deleteLater();
}

void HTTPSocket::Delivered(const String& url, Integer status, std::shared_ptr<InternetHeaders> headers, String content)
{
    RaiseEvent<void>("PageReceived", *this, String(url), status, std::move(headers), std::move(content));
}

void HTTPSocket::Failed(Integer code)
{
    RaiseEvent<void>("Error", *this, code);
}

} // namespace platform
