/*
 * Presents the pop-up menu control as a QComboBox, with its design-time property table, its
 * events, and the calls that read and change its rows and selection. CreateWidget makes the box
 * and ties each change of its current index to the Change event. AddRow appends rows without
 * moving the selection and without raising Change. The ListIndex property selects a row, and
 * InitialValue adds its rows one per line. Text reads the selected row's caption.
 */
#include "platform/ui/ControlClass.h"
#include "platform/ui/NativeText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace platform {

using detail::Kept;
using detail::PropertyDef;

const PropertyDef<PopupMenu> PopupMenu::kProperties[] = {
    { "ListIndex", PropertyType::Integer,
        [](PopupMenu& c, const PropertyValue& v) { c.SetListIndex(detail::AsInteger(v)); } },
    // The rows given at design time, one per line.
    { "InitialValue", PropertyType::String,
        [](PopupMenu& c, const PropertyValue& v) {
            // Carriage returns become line feeds first, so the design text splits into rows at
            // each break. For example, "Red\rGreen" adds Red and Green, and two breaks in a row
            // add an empty row between them.
            const QString rows = detail::ToDisplayText(detail::AsString(v));
            if (rows.isEmpty())
                return;
            for (const QString& row : rows.split(QLatin1Char('\n')))
                c.AddRow(detail::FromQString(row));
        } },
    Kept<PopupMenu>("DataSource", PropertyType::String),
    Kept<PopupMenu>("DataField", PropertyType::String),
};

const EventSpec PopupMenu::kEvents[] = {
    { "Open", typeid(std::function<void(PopupMenu&)>) },
    { "Change", typeid(std::function<void(PopupMenu&)>) },
};

template class PropertyClass<PopupMenu, TextControl>;
template class ControlClass<PopupMenu, TextControl>;

QWidget* PopupMenu::CreateWidget(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // This fires for every change of the current index, including one made by SetListIndex, but
    // not for one made inside AddRow.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this] { RaiseEvent<void>("Change", *this); });
    return box;
}

void PopupMenu::AddRow(const String& text)
{
    auto* box = Widget<QComboBox>();
    // A combo box selects the first row added to it; a pop-up menu keeps its selection until told.
    const QSignalBlocker quiet(box);
    // Restoring this keeps an empty box's -1. Without it, the first row added would become
    // selected and raise Change.
    const int selected = box->currentIndex();
    box->addItem(detail::ToQString(text));
    box->setCurrentIndex(selected);
}

Integer PopupMenu::ListCount() const
{
    return Widget<QComboBox>()->count();
}

Integer PopupMenu::ListIndex() const
{
    return Widget<QComboBox>()->currentIndex();
}

void PopupMenu::SetListIndex(Integer index)
{
    Widget<QComboBox>()->setCurrentIndex(index);
}

String PopupMenu::Text() const
{
    const auto* box = Widget<QComboBox>();
    // With no row selected (index -1), the text is empty rather than whatever the box shows.
    return box->currentIndex() < 0 ? String() : detail::FromQString(box->currentText());
}

} // namespace platform
