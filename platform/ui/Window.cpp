#include "platform/ui/Window.h"

#include "platform/core/Exceptions.h"
#include "platform/core/RunEnd.h"
#include "platform/core/SessionEnd.h"
#include "platform/ui/Control.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NativeText.h"
#include "platform/ui/PropertyTable.h"
#include "platform/ui/XGeometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <vector>

namespace platform {

using detail::AsBool;
using detail::AsInteger;
using detail::Kept;
using detail::PropertyDef;

namespace {

// The open windows, in the order they were opened. A window is here from the start of its construction until its
// Close event has been handled.
std::vector<std::shared_ptr<Window>>& OpenWindows()
{
    static std::vector<std::shared_ptr<Window>> windows;
    return windows;
}

void Forget(const Window* window)
{
    auto& windows = OpenWindows();
    std::erase_if(windows, [window](const std::shared_ptr<Window>& open) { return open.get() == window; });
}

// At the end of the session every open window closes as its close button would close it, the newest first: the first
// window, the program's main one, closes last, after the others have had their Close events.
void CloseOpenWindows()
{
    const auto windows = OpenWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        (*window)->Close();
}

// The framework's screen coordinates put the main screen's top-left corner at 0,0.
QPoint ScreenOrigin()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

} // namespace

// The Qt window: hands the user's close button and the restoring of a minimised window to the framework window.
class Window::Native final : public QMainWindow
{
public:
    explicit Native(Window& owner)
        : m_owner(owner)
    { }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Closing is the framework window's business: it raises Close and then deletes this Qt window.
        event->ignore();
        m_owner.Close();
    }

    // Restoring a minimised window raises the window's Restore event.
    void changeEvent(QEvent* event) override;

private:
    Window& m_owner;
};

struct Window::Impl
{
    enum class State
    {
        Absent,
        Building,
        Open,
        Closing,
        Closed
    };

    explicit Impl(Window& window)
        : owner(window)
        , native(new Native(window))
        , content(new QWidget)
    {
        content->setObjectName(QStringLiteral("content"));
        native->setCentralWidget(content);
        ApplyFlags();
        ApplySize();
    }

    // The Open events of the controls, in creation order, then the window's; then it is shown. An Open handler may
    // close the window: then nothing further happens to it.
    void OpenAndShow()
    {
        const auto opening = controls;
        for (const auto& control : opening) {
            if (state != State::Building)
                return;
            control->RaiseOpen();
        }
        if (state != State::Building)
            return;
        RunGuarded([this] { owner.Event_Open(); });
        if (state != State::Building)
            return;
        state = State::Open;
        if (visible)
            owner.Show();
    }

    void RaiseRestore()
    {
        if (state == State::Open)
            RunGuarded([this] { owner.Event_Restore(); });
    }

    // Lays the menu bar and the content area out now, so the content area's offset is known before the window
    // is first shown.
    QPoint ContentOffset() const
    {
        if (QLayout* layout = native->layout())
            layout->activate();
        return content->pos();
    }

    // The Qt window's client geometry, whose top-left is what the window system is asked to keep; saturated into
    // what X can address, whatever the position asked for. Raises NilObjectException once the Qt window has gone, as
    // ContentPosition does.
    void MoveContentTo(Integer left, Integer top)
    {
        if (!native)
            RaiseNilObjectException();
        const QPoint shift = ScreenOrigin() - ContentOffset();
        QRect geometry = native->geometry();
        geometry.moveTopLeft(QPoint(detail::SaturatedCoordinate(std::int64_t { left } + shift.x()),
            detail::SaturatedCoordinate(std::int64_t { top } + shift.y())));
        native->setGeometry(geometry);
    }

    // Whether some of the title bar, the strip that the window manager's frame adds above the Qt window, lies on a
    // screen: while it does, the user can drag the window back into view. Until the window has been framed the
    // strip's height is not known, so a title bar of the style's height stands in for it.
    bool TitleBarOnAScreen() const
    {
        const QRect client = native->geometry();
        const QRect frame = native->frameGeometry();
        const int height = client.top() > frame.top() ? client.top() - frame.top()
                                                      : native->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QRect titleBar(frame.left(), client.top() - height, frame.width(), height);
        const auto screens = QGuiApplication::screens();
        return std::any_of(screens.begin(), screens.end(),
            [&titleBar](const QScreen* screen) { return screen->geometry().intersects(titleBar); });
    }

    // Where a window goes that was asked for no position: the window manager places it as it places any new window,
    // on a screen, frame and all. Without one it stands at the main screen's top-left corner.
    void LeavePlacementToTheWindowSystem()
    {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            native->move(screen->availableGeometry().topLeft());
        native->setAttribute(Qt::WA_Moved, false);
    }

    // The content area's top-left on the framework's screen.
    QPoint ContentPosition() const
    {
        if (!native)
            RaiseNilObjectException();
        return native->geometry().topLeft() - ScreenOrigin() + ContentOffset();
    }

    // The content area's size; the design size once the Qt window has gone.
    QSize ContentSize() const { return content ? content->size() : QSize(width, height); }

    // A design size (width, height, or one of their limits), saturated into what X can address, taken at once by
    // the Qt window while it is there.
    void Resize(Integer Impl::*extent, Integer value)
    {
        this->*extent = detail::SaturatedExtent(value);
        if (native)
            ApplySize();
    }

    void ApplyFlags()
    {
        // Frame 1 is a dialog window: the window manager keeps it light (no taskbar entry of its own) but, not
        // being modal, it blocks no other window. Every other frame code is a document window.
        constexpr Integer kDialogFrame = 1;
        Qt::WindowFlags flags
            = (frame == kDialogFrame ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (closeButton)
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (minimizeButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maximizeButton)
            flags |= Qt::WindowMaximizeButtonHint;
        const bool shown = native->isVisible();
        native->setWindowFlags(flags);
        if (shown)
            native->show();
    }

    // The content area has the design size; the Qt window adds the menu bar above it.
    void ApplySize()
    {
        const QSize size(width, height);
        if (resizeable) {
            native->setMinimumSize(0, 0);
            native->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            content->setMinimumSize(minWidth, minHeight);
            content->setMaximumSize(maxWidth, maxHeight);
            native->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
            native->resize(size + QSize(0, ContentOffset().y()));
        } else {
            content->setFixedSize(size);
            native->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        native->layout()->invalidate();
        ContentOffset();
    }

    void ApplyBackColor()
    {
        content->setAutoFillBackground(hasBackColor);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, detail::ToQColor(backColor));
        if (hasBackColor)
            content->setPalette(palette);
    }

    template<Integer Impl::*Member> static void SetSize(Impl& impl, const PropertyValue& value)
    {
        impl.Resize(Member, AsInteger(value));
    }

    template<bool Impl::*Member, void (Impl::*Apply)()> static void SetSwitch(Impl& impl, const PropertyValue& value)
    {
        impl.*Member = AsBool(value);
        (impl.*Apply)();
    }

    void ApplyMenuBarVisible()
    {
        if (QWidget* bar = native->menuWidget())
            bar->setHidden(!menuBarVisible);
        ApplySize();
    }

    void Nothing() { }

    static const PropertyDef<Impl> kProperties[];

    Window& owner;
    QPointer<Native> native;
    QPointer<QWidget> content;
    State state = State::Absent;
    std::vector<std::shared_ptr<ControlBase>> controls; // registered, in creation order

    Integer width = 600, height = 400;
    Integer minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
    Integer frame = 0;
    bool resizeable = true;
    bool closeButton = true, minimizeButton = true, maximizeButton = true;
    bool hasBackColor = false;
    Color backColor = 0x00FFFFFF;
    bool visible = true;
    bool fullScreen = false;
    bool menuBarVisible = true;
};

const PropertyDef<Window::Impl> Window::Impl::kProperties[] = {
    // The window system places a new window; no window of the framework asks for another placement.
    Kept<Impl>("Placement", PropertyType::Integer),
    { "Width", PropertyType::Integer, SetSize<&Impl::width> },
    { "Height", PropertyType::Integer, SetSize<&Impl::height> },
    { "MinWidth", PropertyType::Integer, SetSize<&Impl::minWidth> },
    { "MinHeight", PropertyType::Integer, SetSize<&Impl::minHeight> },
    { "MaxWidth", PropertyType::Integer, SetSize<&Impl::maxWidth> },
    { "MaxHeight", PropertyType::Integer, SetSize<&Impl::maxHeight> },
    { "Frame", PropertyType::Integer,
        [](Impl& impl, const PropertyValue& v) {
            impl.frame = AsInteger(v);
            impl.ApplyFlags();
        } },
    Kept<Impl>("Composite", PropertyType::Boolean),
    { "HasBackColor", PropertyType::Boolean, SetSwitch<&Impl::hasBackColor, &Impl::ApplyBackColor> },
    { "BackColor", PropertyType::Color,
        [](Impl& impl, const PropertyValue& v) {
            impl.backColor = detail::AsColor(v);
            impl.ApplyBackColor();
        } },
    { "Title", PropertyType::String,
        [](Impl& impl, const PropertyValue& v) { impl.owner.SetTitle(detail::AsString(v)); } },
    { "Visible", PropertyType::Boolean, [](Impl& impl, const PropertyValue& v) { impl.owner.SetVisible(AsBool(v)); } },
    { "FullScreen", PropertyType::Boolean, SetSwitch<&Impl::fullScreen, &Impl::Nothing> },
    { "MenuBarVisible", PropertyType::Boolean, SetSwitch<&Impl::menuBarVisible, &Impl::ApplyMenuBarVisible> },
    { "CloseButton", PropertyType::Boolean, SetSwitch<&Impl::closeButton, &Impl::ApplyFlags> },
    { "Resizeable", PropertyType::Boolean, SetSwitch<&Impl::resizeable, &Impl::ApplySize> },
    Kept<Impl>("LiveResize", PropertyType::Boolean),
    { "MaximizeButton", PropertyType::Boolean, SetSwitch<&Impl::maximizeButton, &Impl::ApplyFlags> },
    { "MinimizeButton", PropertyType::Boolean, SetSwitch<&Impl::minimizeButton, &Impl::ApplyFlags> },
    Kept<Impl>("FullScreenButton", PropertyType::Boolean),
    Kept<Impl>("MacProcId", PropertyType::Integer),
};

void Window::Native::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if ((before & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        m_owner.d->RaiseRestore();
}

Window::Window(String fullClassName)
    : m_fullClassName(std::move(fullClassName))
    , d(std::make_unique<Impl>(*this))
{ }

Window::~Window()
{
    // Closed windows' Qt windows are deleted later by Qt; one still here goes with its framework window. Once the
    // Qt application has gone (a window still open when the program ends), deleting a widget would crash the
    // process on its way out: it is left to the process's end.
    if (QCoreApplication::instance())
        delete d->native.data();
}

void Window::Constructor()
{
    if (d->state != Impl::State::Absent)
        return;
    // Nothing is built once the run has ended.
    detail::EndTheHandlerIfTheRunHasEnded();
    const std::shared_ptr<Window> self = weak_from_this().lock();
    if (!self)
        throw RuntimeException("window \"" + m_fullClassName + "\" is not made by RuntimeNewObject");
    OpenWindows().push_back(self);
    detail::SetSessionEndHandler(CloseOpenWindows);
    d->state = Impl::State::Building;
    try {
        Layout();
        CreateControls();
    } catch (...) {
        Forget(this);
        d->state = Impl::State::Closed;
        throw;
    }
    d->OpenAndShow();
    // The run may have ended while an Open handler waited in a modal box: the handler that named this window does
    // not go on with it either.
    detail::EndTheHandlerIfTheRunHasEnded();
}

void Window::SetMenuBar(std::shared_ptr<platform::MenuBar> bar)
{
    m_menuBar = std::move(bar);
    if (!d->native)
        return;
    if (m_menuBar) {
        auto* nativeBar = new QMenuBar;
        m_menuBar->PopulateNativeBar(nativeBar);
        d->native->setMenuBar(nativeBar);
    } else {
        d->native->setMenuWidget(nullptr);
    }
    d->ApplyMenuBarVisible();
}

Integer Window::Top() const
{
    return d->ContentPosition().y();
}

void Window::SetTop(Integer top)
{
    d->MoveContentTo(Left(), top);
}

Integer Window::Left() const
{
    return d->ContentPosition().x();
}

void Window::SetLeft(Integer left)
{
    d->MoveContentTo(left, Top());
}

Integer Window::Width() const
{
    return d->ContentSize().width();
}

void Window::SetWidth(Integer width)
{
    d->Resize(&Impl::width, width);
}

Integer Window::Height() const
{
    return d->ContentSize().height();
}

void Window::SetHeight(Integer height)
{
    d->Resize(&Impl::height, height);
}

String Window::Title() const
{
    return d->native ? detail::FromQString(d->native->windowTitle()) : String();
}

void Window::SetTitle(const String& title)
{
    if (d->native)
        d->native->setWindowTitle(detail::ToQString(title));
}

bool Window::Visible() const
{
    if (d->state == Impl::State::Open && d->native)
        return d->native->isVisible();
    return d->visible;
}

void Window::SetVisible(bool visible)
{
    d->visible = visible;
    if (d->state != Impl::State::Open || !d->native)
        return;
    if (visible)
        Show();
    else
        d->native->hide();
}

std::optional<PropertyType> Window::PropertyTypeOf(const String& name) const
{
    return detail::TypeIn(Impl::kProperties, name);
}

void Window::SetProperty(const String& name, const PropertyValue& value)
{
    detail::SetIn(*d, Impl::kProperties, name, value);
}

void Window::Show()
{
    QMainWindow* native = d->native;
    if (!native || d->state == Impl::State::Closing || d->state == Impl::State::Closed)
        return;
    d->visible = true;
    if (d->fullScreen) {
        native->showFullScreen();
    } else {
        if (!native->testAttribute(Qt::WA_WState_Created) && !d->TitleBarOnAScreen())
            d->LeavePlacementToTheWindowSystem();
        native->show();
    }
    if (native->windowState() & Qt::WindowMinimized)
        native->setWindowState(native->windowState() & ~Qt::WindowMinimized);
    native->raise();
    native->activateWindow();
}

void Window::Close()
{
    if (d->state != Impl::State::Building && d->state != Impl::State::Open)
        return;
    // From here on a second Close (from the Close handler, or the close button) does nothing, while the implicit
    // instance still finds this window until Close has been handled.
    d->state = Impl::State::Closing;
    const std::shared_ptr<Window> self = weak_from_this().lock();
    RunGuarded([this] { Event_Close(); });
    d->state = Impl::State::Closed;
    Forget(this);
    // A control still at work (a request under way) stops here, so nothing it does later reaches a closed window.
    for (const auto& control : d->controls)
        control->WindowClosed();
    if (QMainWindow* native = d->native) {
        native->hide();
        native->deleteLater();
    }
    // The handler that closed the window may still be running on it: the object goes once the event loop runs.
    if (self)
        QMetaObject::invokeMethod(
            qApp, [self] {}, Qt::QueuedConnection);
}

void Window::SetFocus()
{
    if (d->state != Impl::State::Building && d->state != Impl::State::Open)
        return;
    if (QMainWindow* native = d->native) {
        native->raise();
        native->activateWindow();
    }
}

void Window::_AddControl(const String& name, std::shared_ptr<ControlBase> control)
{
    if (!control)
        RaiseNilObjectException();
    if (_ControlByName(name))
        throw RuntimeException("window \"" + m_fullClassName + "\" has a control \"" + name + "\" already");
    control->SetName(name);
    d->controls.push_back(std::move(control));
}

std::shared_ptr<ControlBase> Window::_ControlByName(const String& name) const
{
    const auto found = std::find_if(d->controls.begin(), d->controls.end(),
        [&name](const std::shared_ptr<ControlBase>& control) { return detail::SameName(control->Name(), name); });
    return found == d->controls.end() ? nullptr : *found;
}

QMainWindow* Window::NativeWindow() const
{
    return d->native.data();
}

QWidget* Window::ContentArea() const
{
    return d->content.data();
}

void Window::Adopt(ControlBase& control)
{
    control.m_window = this;
}

std::shared_ptr<Window> RuntimeGetImplicitWindow(const String& fullClassName)
{
    for (const auto& window : OpenWindows()) {
        if (detail::SameName(window->FullClassName(), fullClassName))
            return window;
    }
    return nullptr;
}

} // namespace platform
