// The yardstick of bench/main-road's start-up figure: a window like Orvane's control panel with no logic at all. It
// is 300 wide and holds the same kinds and number of controls in the same places (a popup menu of the five tints, a
// slider, a check box, four bold labels, a bordered sample square) under a menu bar of the same four menus and seven
// items; it reads no settings, makes no overlay and grabs no key. Its one working item, "Check Now", is the yardstick
// of the update figure: the least a check can do, one GET of the manifest from ORVANE_WEBSITE on a plain QTcpSocket,
// then a message box, with no window in between.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QSlider>
#include <QTcpSocket>
#include <QUrl>

namespace {

struct Menu
{
    const char* title;
    QStringList items;
    bool checkable;
};

template<class Control> Control* Place(QWidget* content, int left, int top, int width, int height)
{
    auto* control = new Control(content);
    control->setGeometry(left, top, width, height);
    return control;
}

void AddLabel(QWidget* content, const char* text, int left, int top, int width)
{
    auto* label = Place<QLabel>(content, left, top, width, 20);
    label->setText(QString::fromLatin1(text));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// Asks the manifest once and shows a message box when the answer has come.
void CheckNow(QWidget* window)
{
    const QUrl site(QString::fromUtf8(qgetenv("ORVANE_WEBSITE")));
    auto* socket = new QTcpSocket(window);
    QObject::connect(socket, &QTcpSocket::connected, socket, [socket, site] {
        socket->write("GET /Updates/orvane.xml HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: "
            + site.authority().toLatin1() + "\r\n\r\n");
    });
    QObject::connect(socket, &QTcpSocket::disconnected, window, [socket, window] {
        socket->readAll();
        socket->deleteLater();
        QMessageBox::information(window, QString(), QStringLiteral("You are using the current version."));
    });
    socket->connectToHost(site.host(), static_cast<quint16>(site.port(80)));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));

    const Menu menus[] = {
        { "File", { "Print Help" }, false },
        { "Shortcut Options", { "Option-x", "Option-z", "Command-Option-z" }, true },
        { "Check for Update", { "Check Now" }, false },
        { "Help ", { "Show Help", "About..." }, false },
    };
    for (const Menu& menu : menus) {
        QMenu* bar = window.menuBar()->addMenu(QString::fromLatin1(menu.title));
        for (const QString& item : menu.items) {
            QAction* action = bar->addAction(item);
            action->setCheckable(menu.checkable);
            if (item == QLatin1String("Check Now"))
                QObject::connect(action, &QAction::triggered, &window, [&window] { CheckNow(&window); });
        }
    }

    auto* content = new QWidget;
    content->setFixedSize(300, 115);
    Place<QComboBox>(content, 20, 46, 97, 20)->addItems({ "Gray", "Blue", "Yellow", "Pink", "My Tint" });
    auto* slider = Place<QSlider>(content, 135, 83, 145, 16);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(30, 230);
    Place<QCheckBox>(content, 245, 19, 28, 20);
    AddLabel(content, "Tint Color", 20, 18, 97);
    AddLabel(content, "Tint Darkness", 135, 55, 145);
    AddLabel(content, "My Tint", 27, 77, 57);
    AddLabel(content, "Orvane On", 162, 18, 78);
    auto* sample = Place<QFrame>(content, 88, 77, 22, 22);
    sample->setFrameShape(QFrame::Box);
    QPalette white = sample->palette();
    white.setColor(QPalette::Window, Qt::white);
    sample->setPalette(white);
    sample->setAutoFillBackground(true);

    window.setCentralWidget(content);
    window.show();
    return application.exec();
}
