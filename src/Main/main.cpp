// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationIdentity.h"
#include "DesktopHelp.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/ui/TDialogs.h"
#include "TMainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr char NoSettingsOption[] = "no-settings";

// --help and --version have been answered before; DesktopHelpPage describes the rest.
void ParseCommandLine(QCommandLineParser &parser, const QApplication &application)
{
    parser.addOption(QCommandLineOption(NoSettingsOption));
    parser.process(application);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto text = Main::InformationRequested(std::vector<std::string_view>(argv + 1, argv + argc))) {
        std::cout << *text;
        return std::cout.flush() ? 0 : 1;
    }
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
    QTimer::singleShot(0, &mainForm, [&mainForm, files] { mainForm.OpenNamedFiles(files); });
    return application.exec();
}
