#pragma once

#include "platform/net/InternetHeaders.h"
#include "platform/ui/Controls.h"

#include <memory>

namespace platform {

// The codes of the Error event: why no connection could be made for a request, or why its answer is not whole.
// They lie below every HTTP status, so that no status is ever taken for one of them.
constexpr Integer kSocketNameNotResolved = 1; // the host name does not resolve
constexpr Integer kSocketConnectionRefused = 2; // the host answers, but nothing takes connections on the port
constexpr Integer kSocketHostUnreachable = 3; // no route to the host, or the attempt to connect timed out
constexpr Integer kSocketConnectFailed = 4; // any other reason: no host in the URL, a port out of range...
// Content had begun to arrive when the connection broke (a reset or any other failure), or the connection ended
// before the announced Content-length had come.
constexpr Integer kSocketCutShort = 5;
// The answer went on past 1 MiB, in its head or its content, before it was complete: the socket keeps no more, so
// what it holds is not the answer. Numbered after every code already in use (6 is a caller's), so that a code once
// shown to people keeps its meaning.
constexpr Integer kSocketTooLarge = 7;

// An HTTP/1.0 client, a control without a place on its window: created by its window, registered under its name,
// given its blob (Address, HTTPProxyAddress, HTTPProxyPort, Port, Yield) and closed with the window. Events:
//   PageReceived(url, status, headers, content): the server's answer, whatever its status, once it is complete: at
//     the end of its announced Content-length (a length of 0 ends it with its head), else when the connection ends;
//     a connection that ends or breaks before any content has come gives a page with no content;
//   Error(code): no connection could be made, or the answer was cut short or too large (codes above).
// Each request raises exactly one of the two, from the event loop, never from inside Get. There is no time-out:
// a server that never answers keeps the request waiting until the window closes or another Get replaces it.
class HTTPSocket : public ControlClass<HTTPSocket, ControlBase>
{
public:
    HTTPSocket();
    ~HTTPSocket() override;

    // Its request headers, "Accept: */*" and "Accept-Language: en", and its default port, 80.
    void Constructor();

    // Sends "GET" for the URL (http://server[:port]/path) with the request headers and "Host" (the server), and
    // returns at once. The port is the URL's; without one, Port; when that is 0, the default port. A request
    // still under way is dropped without an event.
    void Get(const String& url);

    Integer Port() const { return m_port; }
    void SetPort(Integer port) { m_port = port; }

    static const detail::PropertyDef<HTTPSocket> kProperties[];
    static const EventSpec kEvents[];

protected:
    void WindowClosed() override;

private:
    class Request;
    // Ends the request under way, if any, without an event. Safe inside the request's own signals.
    void Drop();
    void Delivered(const String& url, Integer status, std::shared_ptr<InternetHeaders> headers, String content);
    void Failed(Integer code);

    InternetHeaders m_requestHeaders;
    Integer m_port = 0;
    Integer m_defaultPort = 0;
    std::unique_ptr<Request> m_request;
};

} // namespace platform
