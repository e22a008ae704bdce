#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

#include <memory>

// The version window "Self Test": the running version and the button that starts the update check. It checks
// nothing itself; the update check closes it once its request is under way.
class selfTest : public platform::Window
{
public:
    selfTest();
    static std::shared_ptr<selfTest> ImplicitInstance();

    std::shared_ptr<platform::Label> StaticText1() const;
    std::shared_ptr<platform::Label> StaticText2() const;
    std::shared_ptr<platform::PushButton> PushButton1() const;

    void StaticText2_Open(platform::Label& sender);
    void PushButton1_Action(platform::PushButton& sender);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
};
