#include "platform/net/HTTPSocket.h"

#include "platform/net/HttpMessage.h"
#include "platform/ui/ControlClass.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <utility>

namespace platform {

using detail::Kept;
using detail::PropertyDef;

namespace {

// Bytes are taken from the connection this many at a time, and Qt buffers no more than this, so a server that
// sends without end costs neither memory nor a blocked event loop.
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
    {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        m_socket.setReadBufferSize(kChunk);
        connect(&m_socket, &QTcpSocket::connected, this, [this] {
            m_connected = true;
            m_socket.write(m_bytes.data(), static_cast<qint64>(m_bytes.size()));
        });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            Take();
            if (m_reader.Complete())
                DeliverPage();
        });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
            Take();
            DeliverPage();
        });
        // At the normal end of an answer the server closes the connection, which Qt reports as an error just
        // before `disconnected`: once connected, any end of the connection completes the page.
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (!m_connected) {
                DeliverError(CodeOf(error));
                return;
            }
            Take();
            DeliverPage();
        });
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
        m_socket.connectToHost(QString::fromStdString(m_host), static_cast<quint16>(m_port));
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
        while (!m_reader.Complete() && m_socket.bytesAvailable() > 0) {
            const QByteArray chunk = m_socket.read(kChunk);
            m_reader.Add(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
        }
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
