#pragma once

#include "platform/plugin/OverlayBackend.h"

#include <QImage>
#include <memory>

namespace platform {

class OffscreenContext;

// An overlay with no window: its pixels live in an image of the overlay's size, so tests can read what the drawing
// made of them. Showing and hiding only flip a flag.
class OffscreenOverlay final : public OverlayBackend
{
public:
    explicit OffscreenOverlay(const OverlayGeometry& geometry);
    ~OffscreenOverlay() override;

    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    const OverlayGeometry& Geometry() const override { return m_geometry; }
    std::shared_ptr<CGContextMBS> Context() override;

    bool IsShown() const { return m_shown; }
    const QImage& Surface() const { return m_surface; }

private:
    OverlayGeometry m_geometry;
    bool m_shown = false;
    QImage m_surface;
    std::shared_ptr<OffscreenContext> m_context;
};

// Fails with OverlayWindowSystemError when the image cannot be had.
OverlayCreation CreateOffscreenOverlay(const OverlayGeometry& geometry);

} // namespace platform
