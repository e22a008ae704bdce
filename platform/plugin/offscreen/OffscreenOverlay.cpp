#include "platform/plugin/offscreen/OffscreenOverlay.h"

#include "platform/plugin/DrawingValues.h"
#include "platform/plugin/Overlay.h"

#include <QColor>
#include <QPainter>

namespace platform {

// Paints on the overlay's image with QPainter, one painter per operation so the image can be read at any time.
class OffscreenContext final : public CGContextMBS
{
public:
    explicit OffscreenContext(QImage* surface)
        : m_surface(surface)
    { }

    void ClearRect(const CGRectMBS& rect) override { Paint(rect, QPainter::CompositionMode_Source, Qt::transparent); }

    void SetRGBFillColor(double red, double green, double blue, double alpha) override
    {
        const FillColor fill = ClampedFillColor(red, green, blue, alpha);
        m_fill = QColor::fromRgbF(static_cast<float>(fill.red), static_cast<float>(fill.green),
            static_cast<float>(fill.blue), static_cast<float>(fill.alpha));
    }

    void FillRect(const CGRectMBS& rect) override { Paint(rect, QPainter::CompositionMode_SourceOver, m_fill); }

    void Flush() override { }

    // The overlay is going away: later drawing has nothing to draw on.
    void Detach() { m_surface = nullptr; }

private:
    void Paint(const CGRectMBS& rect, QPainter::CompositionMode mode, const QColor& color)
    {
        if (!m_surface)
            return;
        const PixelRect pixels = ToPixelRect(rect, m_surface->width(), m_surface->height());
        if (pixels.width == 0)
            return;
        QPainter painter(m_surface);
        painter.setCompositionMode(mode);
        painter.fillRect(QRect(pixels.x, pixels.y, pixels.width, pixels.height), color);
    }

    QImage* m_surface;
    QColor m_fill = Qt::black;
};

OffscreenOverlay::OffscreenOverlay(const OverlayGeometry& geometry)
    : m_geometry(geometry)
    , m_surface(geometry.width, geometry.height, QImage::Format_ARGB32_Premultiplied)
    , m_context(std::make_shared<OffscreenContext>(&m_surface))
{
    m_surface.fill(Qt::transparent);
}

OffscreenOverlay::~OffscreenOverlay()
{
    m_context->Detach();
}

std::shared_ptr<CGContextMBS> OffscreenOverlay::Context()
{
    return m_context;
}

OverlayCreation CreateOffscreenOverlay(const OverlayGeometry& geometry)
{
    auto overlay = std::make_unique<OffscreenOverlay>(geometry);
    // QImage gives a null image, not an exception, when the memory cannot be had.
    if (overlay->Surface().isNull())
        return OverlayWindowSystemError;
    return overlay;
}

} // namespace platform
