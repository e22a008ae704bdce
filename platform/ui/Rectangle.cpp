/*
 * Implements the Rectangle control, drawn by a private Box widget. Box reads the owner's fill
 * colour, border width and two border colours each time it paints. The setters store these values
 * and ask for a repaint. The property table sends each border property through SetBorder together
 * with the other two current values. A mouse press raises MouseDown, and the matching release
 * raises MouseUp only when the MouseDown handler answered true.
 */
#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

using detail::AsColor;
using detail::PropertyDef;

// Paints the rectangle and reports the mouse to it.
class Rectangle::Box final : public QWidget
{
public:
    Box(Rectangle& owner, QWidget* parent)
        : QWidget(parent)
        , m_owner(owner)
    { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect all = rect();
        painter.fillRect(all, detail::ToQColor(m_owner.m_fillColor));
        // Clamps the border to half the shorter side. A 40×10 box with a width of 8 gets a border
        // of 5, and a negative width draws no border.
        const int border = std::clamp<int>(m_owner.m_borderWidth, 0, std::min(all.width(), all.height()) / 2);
        if (border == 0)
            return;
        const QColor topLeft = detail::ToQColor(m_owner.m_topLeftColor);
        const QColor bottomRight = detail::ToQColor(m_owner.m_bottomRightColor);
        // Top and left go first. The bottom strip then covers the bottom-left corner, and the
        // right strip starts below the top strip, so the top-right corner keeps the top-left
        // colour.
        painter.fillRect(QRect(0, 0, all.width(), border), topLeft);
        painter.fillRect(QRect(0, 0, border, all.height()), topLeft);
        painter.fillRect(QRect(0, all.height() - border, all.width(), border), bottomRight);
        painter.fillRect(QRect(all.width() - border, border, border, all.height() - border), bottomRight);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        // The handler's answer decides whether the release is reported.
        m_mouseClaimed = m_owner.RaiseEvent<bool>("MouseDown", m_owner, Integer(at.x()), Integer(at.y()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!m_mouseClaimed)
            return;
        // Cleared so that a later release with no claimed press raises nothing.
        m_mouseClaimed = false;
        const QPoint at = event->position().toPoint();
        m_owner.RaiseEvent<void>("MouseUp", m_owner, Integer(at.x()), Integer(at.y()));
    }

private:
    Rectangle& m_owner;
    bool m_mouseClaimed = false;
};

const PropertyDef<Rectangle> Rectangle::kProperties[] = {
    { "FillColor", PropertyType::Color, [](Rectangle& c, const PropertyValue& v) { c.SetFillColor(AsColor(v)); } },
    { "BorderWidth", PropertyType::Integer,
        [](Rectangle& c, const PropertyValue& v) {
            // Each border property keeps the other two current values, because SetBorder always
            // replaces all three.
            c.SetBorder(detail::AsInteger(v), c.TopLeftColor(), c.BottomRightColor());
        } },
    { "TopLeftColor", PropertyType::Color,
        [](Rectangle& c, const PropertyValue& v) { c.SetBorder(c.BorderWidth(), AsColor(v), c.BottomRightColor()); } },
    { "BottomRightColor", PropertyType::Color,
        [](Rectangle& c, const PropertyValue& v) { c.SetBorder(c.BorderWidth(), c.TopLeftColor(), AsColor(v)); } },
};

const EventSpec Rectangle::kEvents[] = {
    { "Open", typeid(std::function<void(Rectangle&)>) },
    { "MouseDown", typeid(std::function<bool(Rectangle&, Integer, Integer)>) },
    { "MouseUp", typeid(std::function<void(Rectangle&, Integer, Integer)>) },
};

template class PropertyClass<Rectangle, Control>;
template class ControlClass<Rectangle, Control>;

QWidget* Rectangle::CreateWidget(QWidget* parent)
{
    return new Box(*this, parent);
}

void Rectangle::SetFillColor(Color color)
{
    m_fillColor = color;
    Widget<QWidget>()->update();
}

void Rectangle::SetBorder(Integer width, Color topLeft, Color bottomRight)
{
    m_borderWidth = width;
    m_topLeftColor = topLeft;
    m_bottomRightColor = bottomRight;
    Widget<QWidget>()->update();
}

} // namespace platform
