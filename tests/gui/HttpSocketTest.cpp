#include "platform/net/HTTPSocket.h"

#include "platform/core/Application.h"
#include "platform/net/InternetHeaders.h"
#include "platform/ui/Window.h"
#include "tests/support/LoopbackServer.h"
#include "ui/PropertyBlobBuilder.h"
#include "ui/WindowClass.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The HTTP client against a web server of the test's own on loopback: the bytes of the request, the reading of
// the answer, answers cut short, the failures to connect and the bounds on what a server can make it keep.

using namespace platform;
using namespace std::string_literals;

namespace {

constexpr int kWait = 5000; // ms: far more than anything here takes on loopback

// What one socket reported: every event, in order.
struct Report
{
    int pages = 0;
    int errors = 0;
    String url;
    Integer status = -1;
    std::shared_ptr<InternetHeaders> headers;
    String content;
    Integer code = 0;

    int events() const { return pages + errors; }
};

// A socket made on its own, as a window makes it, with both events recorded.
std::shared_ptr<HTTPSocket> Socket(Report& report)
{
    auto socket = RuntimeNewObject<HTTPSocket>();
    socket->Constructor();
    RuntimeAddEventHandler(*socket, "PageReceived",
        std::function<void(HTTPSocket&, String, Integer, std::shared_ptr<InternetHeaders>, String)>(
            [&report](
                HTTPSocket&, String url, Integer status, std::shared_ptr<InternetHeaders> headers, String content) {
                ++report.pages;
                report.url = url;
                report.status = status;
                report.headers = std::move(headers);
                report.content = std::move(content);
            }));
    RuntimeAddEventHandler(
        *socket, "Error", std::function<void(HTTPSocket&, Integer)>([&report](HTTPSocket&, Integer code) {
            ++report.errors;
            report.code = code;
        }));
    return socket;
}

// Waits for the first event, then a little longer to see that no second one follows.
bool WaitForEvent(const Report& report)
{
    const bool came = QTest::qWaitFor([&] { return report.events() > 0; }, kWait);
    QTest::qWait(50);
    return came;
}

// Asks the server for the manifest and waits for the socket's event. The socket comes back still open, so that the
// server can tell whether the socket let go of the connection.
std::shared_ptr<HTTPSocket> GetManifest(LoopbackServer& server, Report& report)
{
    auto socket = Socket(report);
    socket->Get(server.WebSite("/Updates/orvane.xml").toStdString());
    WaitForEvent(report);
    return socket;
}

std::string ToStd(const QByteArray& bytes)
{
    return bytes.toStdString();
}

TEST(HttpSocketTest, SendsExactlyTheRequestForTheUrlsServerAndPath)
{
    LoopbackServer server;
    server.AnswerWith("HTTP/1.0 200 OK\r\n\r\nfine");
    const std::string port = std::to_string(server.Port());
    struct Case
    {
        std::string url;
        Integer socketPort; // the socket's own Port, used when the URL names none
        std::string request;
    };
    const Case cases[] = {
        { "http://127.0.0.1:" + port + "/Updates/orvane.xml", 0,
            "GET /Updates/orvane.xml HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:" + port
                + "\r\n\r\n" },
        { "http://127.0.0.1:" + port, 0,
            "GET / HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:" + port + "\r\n\r\n" },
        { "127.0.0.1:" + port + "/a?b=c", 0,
            "GET /a?b=c HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:" + port + "\r\n\r\n" },
        { "http://127.0.0.1/Updates/orvane.xml", static_cast<Integer>(server.Port()),
            "GET /Updates/orvane.xml HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1\r\n\r\n" },
        { "http://127.0.0.1:0/x", static_cast<Integer>(server.Port()),
            "GET /x HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:0\r\n\r\n" },
    };
    for (const auto& c : cases) {
        const auto before = server.Requests().size();
        Report report;
        const auto socket = Socket(report);
        socket->SetPort(c.socketPort);
        socket->Get(c.url);
        ASSERT_TRUE(WaitForEvent(report)) << c.url;
        EXPECT_EQ(report.pages, 1) << c.url;
        EXPECT_EQ(report.url, c.url);
        EXPECT_EQ(report.content, "fine") << c.url;
        ASSERT_EQ(server.Requests().size(), before + 1) << c.url;
        EXPECT_EQ(ToStd(server.Requests().last()), c.request);
    }
}

TEST(HttpSocketTest, ReadsStatusHeadersAndContentAsTheAnswerGivesThem)
{
    struct Case
    {
        const char* name;
        std::string answer;
        LoopbackServer::Ending ending;
        Integer status;
        std::string content;
        std::string header; // the value of "X-Test", where the case looks at it
    };
    const std::string bytes = "\xFF\xFE<CurrentVersion>1.0\xC3</CurrentVersion>\0\r\n"s;
    const Case cases[] = {
        // A Content-length (in any case) completes the page without waiting for the server to close.
        { "length, connection kept open", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nX-Test: a b \r\n\r\nhello",
            LoopbackServer::Ending::KeepOpen, 200, "hello", "a b" },
        { "length in small letters", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nhi", LoopbackServer::Ending::KeepOpen,
            200, "hi", "" },
        { "length smaller than the content", "HTTP/1.0 200 OK\r\nContent-length: 3\r\n\r\nhello world",
            LoopbackServer::Ending::Close, 200, "hel", "" },
        { "no length", "HTTP/1.0 404 Not Found\r\nX-Test: gone\r\n\r\n<html>nope</html>", LoopbackServer::Ending::Close,
            404, "<html>nope</html>", "gone" },
        // A length of 0 ends the page with its head, whatever the server does next.
        { "length 0, connection kept open", "HTTP/1.0 200 OK\r\nContent-length: 0\r\nX-Test: none\r\n\r\nrest",
            LoopbackServer::Ending::KeepOpen, 200, "", "none" },
        { "length 0 of an error page, connection kept open", "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n",
            LoopbackServer::Ending::KeepOpen, 404, "", "" },
        // Lengths that are not a count announce nothing: the content runs to the close.
        { "negative length", "HTTP/1.0 200 OK\r\nContent-length: -5\r\n\r\nrest", LoopbackServer::Ending::Close, 200,
            "rest", "" },
        { "length not a number", "HTTP/1.0 200 OK\r\nContent-length: 12abc\r\n\r\nrest", LoopbackServer::Ending::Close,
            200, "rest", "" },
        { "length beyond 64 bits", "HTTP/1.0 200 OK\r\nContent-length: 99999999999999999999999\r\n\r\nrest",
            LoopbackServer::Ending::Close, 200, "rest", "" },
        { "lines ending in LF alone", "HTTP/1.0 302 Found\nX-Test: moved\n\nbody\r\n", LoopbackServer::Ending::Close,
            302, "body\r\n", "moved" },
        { "bytes that are not UTF-8 kept as they came", "HTTP/1.0 200 OK\r\n\r\n" + bytes,
            LoopbackServer::Ending::Close, 200, bytes, "" },
        { "status not a number", "HTTP/1.0 OK\r\n\r\nx", LoopbackServer::Ending::Close, 0, "x", "" },
        { "status beyond 32 bits", "HTTP/1.0 99999999999 OK\r\n\r\nx", LoopbackServer::Ending::Close, 0, "x", "" },
        // A first line that has not ended is no status line.
        { "closed within the status line", "HTTP/1.0 404", LoopbackServer::Ending::Close, 0, "", "" },
        // Without the empty line every line is a header line, and there is no content.
        { "head that never ends", "HTTP/1.0 200 OK\r\nX-Test: half\r\n<CurrentVersion>", LoopbackServer::Ending::Close,
            200, "", "half" },
        { "nothing at all", "", LoopbackServer::Ending::Close, 0, "", "" },
    };
    for (const auto& c : cases) {
        LoopbackServer server;
        server.AnswerWith(QByteArray::fromStdString(c.answer), c.ending);
        Report report;
        const auto socket = GetManifest(server, report);
        ASSERT_EQ(report.events(), 1) << c.name;
        EXPECT_EQ(report.pages, 1) << c.name;
        EXPECT_EQ(report.errors, 0) << c.name;
        EXPECT_EQ(report.status, c.status) << c.name;
        EXPECT_EQ(report.content, c.content) << c.name;
        ASSERT_NE(report.headers, nullptr) << c.name;
        EXPECT_EQ(report.headers->Value("x-test"), c.header) << c.name;
        // The socket lets go of the connection once the page is complete, also when the server keeps it open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.ClosedByClient() == 1; }, kWait)) << c.name;
    }
}

TEST(HttpSocketTest, AnAnswerCutShortIsAnErrorAndOneEndedBeforeItsContentAnEmptyPage)
{
    using Ending = LoopbackServer::Ending;
    struct Case
    {
        const char* name;
        std::string answer;
        Ending ending;
        bool cutShort;
        std::string content; // of the page, where there is one
    };
    const std::string half = "HTTP/1.0 200 OK\r\n\r\n<CurrentVersion>1.";
    const std::string halfOfLength = "HTTP/1.0 200 OK\r\nContent-length: 40\r\n\r\n<CurrentVersion>1.";
    const Case cases[] = {
        // Content began and did not end as the answer said it would.
        { "closed short of the length", "HTTP/1.0 200 OK\r\nContent-length: 500\r\n\r\nshort", Ending::Close, true,
            "" },
        { "closed short of a length beyond the limit",
            "HTTP/1.0 200 OK\r\nContent-length: 18446744073709551615\r\n\r\nrest", Ending::Close, true, "" },
        { "reset in the content, no length", half, Ending::Reset, true, "" },
        { "reset in the content, short of the length", halfOfLength, Ending::Reset, true, "" },
        // No content came: nothing that could pass for a page, which comes empty.
        { "reset before anything", "", Ending::Reset, false, "" },
        { "reset in the head", "HTTP/1.0 200 OK\r\nX-Te", Ending::Reset, false, "" },
        { "reset after the head, a length announced", "HTTP/1.0 200 OK\r\nContent-length: 40\r\n\r\n", Ending::Reset,
            false, "" },
        { "closed after the head, a length announced", "HTTP/1.0 200 OK\r\nContent-length: 40\r\n\r\n", Ending::Close,
            false, "" },
        // A page whole by its length is complete before the reset that follows it.
        { "whole by its length, then reset", "HTTP/1.0 200 OK\r\nContent-length: 5\r\n\r\nhello", Ending::Reset, false,
            "hello" },
    };
    for (const auto& c : cases) {
        LoopbackServer server;
        server.AnswerWith(QByteArray::fromStdString(c.answer), c.ending);
        Report report;
        const auto socket = GetManifest(server, report);
        ASSERT_EQ(report.events(), 1) << c.name;
        if (c.cutShort) {
            EXPECT_EQ(report.errors, 1) << c.name;
            EXPECT_EQ(report.code, kSocketCutShort) << c.name;
            continue;
        }
        EXPECT_EQ(report.pages, 1) << c.name;
        EXPECT_EQ(report.content, c.content) << c.name;
    }
}

TEST(HttpSocketTest, AnAnswerThatGoesOnPastOneMebibyteIsAnErrorOfItsOwn)
{
    constexpr std::size_t kLimit = 1 << 20;
    const QByteArray chunk(16 * 1024, 'x');
    struct Case
    {
        const char* name;
        QByteArray head;
        bool endless; // `head`, then `chunk` without end; else `head` alone, then the close
        bool tooLarge;
        std::size_t content; // of the page, where there is one
    };
    const QByteArray giant = "HTTP/1.0 200 OK\r\nContent-length: 1000000000000000\r\n\r\n";
    const QByteArray noLength = "HTTP/1.0 200 OK\r\n\r\n";
    const QByteArray ofItsLength = "HTTP/1.0 200 OK\r\nContent-length: 2000000\r\n\r\n";
    const Case cases[] = {
        { "content without end", noLength, true, true, 0 },
        { "a gigantic length", giant, true, true, 0 },
        { "2,000,000 bytes of their length", ofItsLength + QByteArray(2000000, 'x'), false, true, 0 },
        // The first line never ends: it is all head.
        { "a line without end", "HTTP/1.0 ", true, true, 0 },
        // 1 MiB is the largest answer taken whole.
        { "exactly 1 MiB, no length", noLength + QByteArray(kLimit - noLength.size(), 'x'), false, false,
            kLimit - noLength.size() },
    };
    for (const auto& c : cases) {
        LoopbackServer server;
        if (c.endless)
            server.SendEndlessly(c.head, chunk);
        else
            server.AnswerWith(c.head);
        Report report;
        const auto socket = GetManifest(server, report);
        ASSERT_EQ(report.events(), 1) << c.name;
        if (c.tooLarge) {
            EXPECT_EQ(report.errors, 1) << c.name;
            EXPECT_EQ(report.code, kSocketTooLarge) << c.name;
        } else {
            EXPECT_EQ(report.pages, 1) << c.name;
            EXPECT_EQ(report.content.size(), c.content) << c.name;
        }
        // The socket lets go of a connection that would go on.
        if (c.endless) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.ClosedByClient() == 1; }, kWait)) << c.name;
        }
    }
}

TEST(HttpSocketTest, ReportsAConnectionThatCannotBeMadeAsAnErrorAfterGetHasReturned)
{
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    struct Case
    {
        std::string url;
        Integer code;
    };
    const Case cases[] = {
        { closed + "/Updates/orvane.xml", kSocketConnectionRefused },
        { "http://127.0.0.1:70000/Updates/orvane.xml", kSocketConnectFailed },
        { "http://127.0.0.1:-1/", kSocketConnectFailed },
        { "http:///Updates/orvane.xml", kSocketConnectFailed },
    };
    for (const auto& c : cases) {
        Report report;
        const auto socket = Socket(report);
        socket->Get(c.url);
        EXPECT_EQ(report.events(), 0) << c.url;
        ASSERT_TRUE(WaitForEvent(report)) << c.url;
        EXPECT_EQ(report.errors, 1) << c.url;
        EXPECT_EQ(report.pages, 0) << c.url;
        EXPECT_EQ(report.code, c.code) << c.url;
    }
}

TEST(HttpSocketTest, ANewRequestDropsTheOneUnderWayWithoutAnEvent)
{
    LoopbackServer silent;
    silent.StaySilent();
    LoopbackServer answering;
    answering.AnswerWith("HTTP/1.0 200 OK\r\n\r\nsecond");
    Report report;
    const auto socket = Socket(report);
    socket->Get(silent.WebSite("/first").toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.Requests().size() == 1; }, kWait));
    socket->Get(answering.WebSite("/second").toStdString());
    ASSERT_TRUE(WaitForEvent(report));
    silent.AnswerWaiting("HTTP/1.0 200 OK\r\n\r\nfirst");
    QTest::qWait(100);
    EXPECT_EQ(report.pages, 1);
    EXPECT_EQ(report.content, "second");
    EXPECT_EQ(silent.ClosedByClient(), 1);
}

// A window that makes a socket as the update window does: by its class, under a name, with its five-entry blob
// (stored names in other cases than the properties') and both events connected to the window's own methods.
class SocketWindow : public Window
{
public:
    static constexpr const char* kClassName = "SocketWindow.SocketWindow";
    SocketWindow()
        : Window(kClassName)
    { }

    void hp_PageReceived(HTTPSocket&, String, Integer, std::shared_ptr<InternetHeaders>, String) { ++report.pages; }
    void hp_Error(HTTPSocket&, Integer) { ++report.errors; }

    Integer port = 0; // the blob's Port
    Report report;

protected:
    void Layout() override
    {
        SetWidth(100);
        SetHeight(50);
    }
    void CreateControls() override
    {
        using namespace PropertyBlobBuilder;
        using WindowClass::On;
        m_blob = Blob(Str("Address", ""), Str("httpProxyAddress", ""), Int("httpProxyPort", 0), Int("Port", port),
            Bool("yield", false))
                     .bytes();
        WindowClass::CreateControl<HTTPSocket>(*this, { "hp", m_blob },
            On { "PageReceived", &SocketWindow::hp_PageReceived }, On { "Error", &SocketWindow::hp_Error });
    }

private:
    std::string m_blob;
};

TEST(HttpSocketTest, ASocketOnAWindowTakesItsBlobAndFallsSilentWhenTheWindowCloses)
{
    LoopbackServer server;
    server.StaySilent();
    const auto window = RuntimeNewObject<SocketWindow>();
    window->port = server.Port();
    window->Constructor();
    const auto socket = WindowClass::ControlByName<HTTPSocket>(window.get(), "HP");
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->Name(), "hp");
    // The URL names no port: the blob's Port is taken.
    socket->Get("http://127.0.0.1/Updates/orvane.xml");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 1; }, kWait));

    window->Close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.ClosedByClient() == 1; }, kWait));
    server.AnswerWaiting("HTTP/1.0 200 OK\r\n\r\nlate");
    QTest::qWait(100);
    EXPECT_EQ(window->report.events(), 0);
}

} // namespace
