/*
 * OverlayWindowMBS owns at most one OverlayBackend and forwards every call to it. Before a
 * successful Create, or after a failed one, there is no backend, so each call does nothing or
 * returns 0 or null.
 */
#include "platform/plugin/Overlay.h"

#include "platform/plugin/OverlayBackend.h"

namespace platform {

CGRectMBS CGMakeRectMBS(double left, double top, double width, double height)
{
    return { left, top, width, height };
}

// These are defined here, where OverlayBackend is a complete type, so the unique_ptr can destroy
// it.
OverlayWindowMBS::OverlayWindowMBS() = default;
OverlayWindowMBS::~OverlayWindowMBS() = default;

Integer OverlayWindowMBS::Create(Integer left, Integer top, Integer width, Integer height)
{
    // At most one window per object: the old one goes before the new one is made.
    m_backend.reset();
    OverlayCreation creation = CreateOverlayBackend({ left, top, width, height });
    if (const Integer* error = std::get_if<Integer>(&creation))
        return *error;
    // After a failed Create, m_backend stays empty because the old window was already reset.
    m_backend = std::move(std::get<std::unique_ptr<OverlayBackend>>(creation));
    return 0;
}

void OverlayWindowMBS::Show()
{
    if (m_backend)
        m_backend->Show();
}

void OverlayWindowMBS::Hide()
{
    if (m_backend)
        m_backend->Hide();
}

Integer OverlayWindowMBS::Width() const
{
    return m_backend ? m_backend->Geometry().width : 0;
}

Integer OverlayWindowMBS::Height() const
{
    return m_backend ? m_backend->Geometry().height : 0;
}

std::shared_ptr<CGContextMBS> OverlayWindowMBS::Context()
{
    return m_backend ? m_backend->Context() : nullptr;
}

} // namespace platform
