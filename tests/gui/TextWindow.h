/*
 * Gives the GUI tests a window built through the framework's implicit-instance path. Open stores
 * an optional menu bar in a static slot and then asks WindowClass for the implicit TextWindow.
 * While that window is built, Layout reads the slot and CreateControls makes the text area from a
 * property blob. Text, Edit and SetReadOnly look the control up by name on each call. CloseAll
 * closes the open window, runs Qt's queued and deferred-delete events, and empties the slot.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PropertyBlob.h"
#include "platform/ui/Window.h"
#include "ui/PropertyBlobBuilder.h"
#include "ui/WindowClass.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <memory>
#include <string>

// A window holding one editable text area, "Text", 300 x 200 at 10,10, with lines wrapped at its width; and, when
// one is given, a menu bar.
class TextWindow : public platform::Window
{
public:
    static constexpr const char* kClassName = "TextWindow.TextWindow";
    TextWindow()
        : Window(kClassName)
    { }
    static std::shared_ptr<TextWindow> Open(std::shared_ptr<platform::MenuBar> bar = nullptr)
    {
        // The bar is stored before ImplicitInstance runs, so that Layout finds it while the window
        // is being built.
        s_bar = std::move(bar);
        return WindowClass::ImplicitInstance<TextWindow>(kClassName);
    }
    std::shared_ptr<platform::TextArea> Text() const
    {
        return WindowClass::ControlByName<platform::TextArea>(this, "Text");
    }
    QTextEdit* Edit() const { return Text()->Widget<QTextEdit>(); }
    void SetReadOnly(bool readOnly) const { Text()->SetProperty("ReadOnly", readOnly); }

    // Closes the open one, if any, and lets Qt delete what was closed.
    static void CloseAll()
    {
        if (const auto open = platform::RuntimeGetImplicitWindow(kClassName))
            open->Close();
        QCoreApplication::sendPostedEvents();
        // The second call asks for the deferred deletions by their type, so widgets closed with
        // deleteLater are gone before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s_bar = nullptr;
    }

protected:
    void Layout() override
    {
        using namespace PropertyBlobBuilder;
        if (s_bar)
            SetMenuBar(s_bar);
        platform::RuntimeMassPropertySetter(*this,
            Blob(Int("Width", 320), Int("Height", 220), Bool("Resizeable", false), Str("Title", "Text"),
                Bool("Visible", true))
                .bytes());
    }
    void CreateControls() override
    {
        using namespace PropertyBlobBuilder;
        // A 300 x 200 area at 10,10 inside the 320 x 220 window leaves 10 units on every side: 10
        // + 300 + 10 = 320, and 10 + 200 + 10 = 220.
        const std::string blob = Blob(Str("Name", "Text"), Int("Left", 10), Int("Top", 10), Int("Width", 300),
            Int("Height", 200), Bool("ReadOnly", false), Bool("ScrollbarVertical", true),
            Bool("ScrollbarHorizontal", false), Bool("Multiline", true))
                                     .bytes();
        WindowClass::CreateControl<platform::TextArea>(*this, { "Text", blob });
    }

private:
    // This slot is shared by every TextWindow. Only Open and CloseAll write to it.
    static inline std::shared_ptr<platform::MenuBar> s_bar;
};
