// make bench's reference for memory: a bare Qt window of the main menu's size, titled "Bare",
// shown until the process is ended.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
