#include "Ecoform/ui/TDialogs.h"
#include "TMainForm.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Not the display name: on X11 that would be appended to every window title.
    QApplication::setApplicationName("Tessaline");
    QApplication::setApplicationVersion("1.0");
    QApplication::setWindowIcon(QIcon(":/quillmere.svg"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("Adwaita");

    Ecoform::TModalDialogs dialogs;
    Main::TMainForm mainForm(dialogs);
    mainForm.OpenFirstDocument();
    // Without a window manager "maximized" is only a wish; the screen's size is not.
    mainForm.setGeometry(mainForm.screen()->availableGeometry());
    mainForm.showMaximized();
    return application.exec();
}
