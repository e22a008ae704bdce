#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

#include <memory>

// The about box: the product's name, the running version and the credits, with a button that writes to the maker
// and one that visits the maker's web site. Opened by "About..."; only the user closes it.
class AboutBox : public platform::Window
{
public:
    AboutBox();
    static std::shared_ptr<AboutBox> ImplicitInstance();

    std::shared_ptr<platform::PushButton> PushButton1() const;
    std::shared_ptr<platform::PushButton> PushButton2() const;
    std::shared_ptr<platform::Label> StaticText2() const;
    std::shared_ptr<platform::Label> StaticText1() const;
    std::shared_ptr<platform::Label> StaticText4() const;
    std::shared_ptr<platform::Label> StaticText3() const;

    void PushButton1_Action(platform::PushButton& sender);
    void PushButton2_Action(platform::PushButton& sender);
    void StaticText4_Open(platform::Label& sender);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
};
