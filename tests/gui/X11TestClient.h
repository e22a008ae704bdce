#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <xcb/xcb.h>

// Another X client beside the test's Qt application, on its own connection: it grabs keys, owns windows and reads
// the screen, as any other program on the same display would.
class X11TestClient
{
public:
    X11TestClient();
    ~X11TestClient();
    X11TestClient(const X11TestClient&) = delete;
    X11TestClient& operator=(const X11TestClient&) = delete;

    bool IsConnected() const { return m_connection != nullptr; }

    // Grabs the key of the keysym with exactly these modifiers on the root window: false when the server refuses
    // (another client holds it). Ungrabbed when the client goes.
    bool GrabKey(uint32_t keysym, uint16_t modifiers);

    // An override-redirect window of ours at that root position, mapped, that listens for button presses.
    void ShowClickTarget(int x, int y, int width, int height);
    // Waits for a button press on the click target.
    bool WaitForClick(std::chrono::milliseconds timeout);

    // The screen's pixel at that root position, as the compositor left it.
    QColor RootPixel(int x, int y) const;
    // Where a window of any client lies, in root coordinates; empty when there is no such window.
    QRect WindowGeometry(xcb_window_t window) const;

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xcb_window_t m_target = XCB_NONE;
};

// Runs a command line tool (xdotool ...) to its end; true when it exits with 0.
bool RunTool(const QString& program, const QStringList& arguments);

// Runs the event loop until the condition holds; false when the time ran out first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Runs the event loop for a while, to see that something does not happen.
void ProcessEventsFor(std::chrono::milliseconds time);
