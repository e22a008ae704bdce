#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Window.h"

#include <array>
#include <memory>

// The help window: the help text with its five headings in bold blue, and the help's own menu bar. At most one is
// open; every caller reaches it through ImplicitInstance.
class Help : public platform::Window
{
public:
    Help();
    static std::shared_ptr<Help> ImplicitInstance();

    std::shared_ptr<platform::TextArea> EditField1() const;
    std::shared_ptr<platform::PushButton> PushButton1() const;

    void EditField1_Open(platform::TextArea& sender);
    void PushButton1_Action(platform::PushButton& sender);

    std::shared_ptr<platform::MenuItem> EditMenu() const;
    std::shared_ptr<platform::MenuItem> EditSelectAll() const;
    std::shared_ptr<platform::MenuItem> EditSeparator2() const;
    std::shared_ptr<platform::MenuItem> EditClear() const;
    std::shared_ptr<platform::MenuItem> EditPaste() const;
    std::shared_ptr<platform::MenuItem> EditCopy() const;
    std::shared_ptr<platform::MenuItem> EditCut() const;
    std::shared_ptr<platform::MenuItem> EditSeparator1() const;
    std::shared_ptr<platform::MenuItem> EditUndo() const;
    std::shared_ptr<platform::MenuItem> FileMenu() const;
    std::shared_ptr<platform::MenuItem> FilePrintHelp() const;

    // Where the headings "Introduction:", "Control Panel:", "Hot Key:", "Notes:" and "Icon Credit:" stand in the
    // help text, in characters, in the order EditField1_Open styles them. Counted when the text was written (the
    // handler does not search the text): they change whenever the text does.
    struct HeadingRange
    {
        platform::Integer start;
        platform::Integer length;
    };
    static constexpr std::array<HeadingRange, 5> kHeadingRanges { {
        { 0, 13 },
        { 445, 14 },
        { 893, 8 },
        { 1218, 6 },
        { 1802, 12 },
    } };

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
};
