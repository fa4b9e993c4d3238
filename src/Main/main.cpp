#include "ApplicationIdentity.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/ui/TDialogs.h"
#include "TMainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

namespace {

constexpr char NoSettingsOption[] = "no-settings";

void ParseCommandLine(QCommandLineParser &parser, const QApplication &application)
{
    parser.setApplicationDescription("Population genetics of animals that breed in social groups.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({NoSettingsOption, "Start with nothing remembered, and remember nothing of this session; "
                                        "the settings saved before stay as they are."});
    parser.addPositionalArgument("FILE", "A file to open, as File Open does (.BAS, .ECO, .TAB or .CHF).",
                                 "[FILE...]");
    parser.process(application);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Main::SetApplicationIdentity();

    QCommandLineParser parser;
    ParseCommandLine(parser, application);
    // Lives as long as the program, and takes the session's settings with it.
    std::optional<QTemporaryDir> settingsOfThisSession;
    if (parser.isSet(NoSettingsOption))
        Ecoform::RememberedSettings::KeepSettingsIn(settingsOfThisSession.emplace().path());

    Ecoform::TModalDialogs dialogs;
    Ecoform::TProgramState program;
    Ecoform::TPosixFileSystem fileSystem;
    Main::TMainForm mainForm(dialogs, program, fileSystem);
    mainForm.OpenFirstDocument();
    mainForm.ShowAsRemembered();
    // Once the frame is on the screen, so that a message about a file has its window.
    const QStringList files = parser.positionalArguments();
    QTimer::singleShot(0, &mainForm, [&mainForm, files] {
        for (const QString &file : files)
            mainForm.OpenNamedFile(file);
    });
    return application.exec();
}
