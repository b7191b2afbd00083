// Draws the pictures of the data folder into the folder given as the only argument.
#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return 0;
}
