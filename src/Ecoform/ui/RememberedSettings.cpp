// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace Ecoform::RememberedSettings {

namespace {

namespace Key {
constexpr char RecentFiles[] = "RecentFiles";
constexpr char LastFolder[] = "LastFolder";
constexpr char RecordsFiles[] = "Records/Files";
constexpr char FrameGeometry[] = "Frame/Geometry";
constexpr char Printer[] = "PrintSetup/Printer";
constexpr char PageSize[] = "PrintSetup/PageSizeMillimetres";
constexpr char Orientation[] = "PrintSetup/Orientation";
constexpr char Margins[] = "PrintSetup/MarginsMillimetres";
} // namespace Key

// Both words are written and compared as they stand; any other text leaves the printer's
// orientation alone.
constexpr char Landscape[] = "landscape";
constexpr char Portrait[] = "portrait";

// Numbers as the words of one value, so that the file stays readable.
QString Numbers(std::initializer_list<qreal> values)
{
    // QString::number ignores the user's locale and writes up to six significant digits: 215.9 and
    // 279.4 become "215.9 279.4", even where a comma is the decimal sign.
    QStringList words;
    for (const qreal value : values)
        words << QString::number(value);
    return words.join(u' ');
}

// The numbers of a value written by Numbers, or nothing unless there are count of them.
QList<qreal> NumbersOf(const QVariant &value, qsizetype count)
{
    QList<qreal> numbers;
    for (const QString &word : value.toString().split(u' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const qreal number = word.toDouble(&isNumber);
        // One bad or negative word discards the whole value, so a damaged entry is never applied
        // in part.
        if (!isNumber || number < 0)
            return {};
        numbers << number;
    }
    // With a count of 2, "210 297" gives both numbers, while "210" or "210 297 5" gives an empty
    // list.
    return numbers.size() == count ? numbers : QList<qreal>{};
}

void WriteRecentFiles(QSettings &settings, const QStringList &files)
{
    // New names are put at the front, so the cut drops the oldest.
    settings.setValue(Key::RecentFiles, files.mid(0, RecentFileLimit));
}

// Where the settings files are: the folder KeepSettingsIn gave, else the
// user's configuration folder, as QSettings finds it.
struct TSettingsPlace {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    bool checked = false;
    // Where a session keeps what it remembers when the user's file is left alone.
    std::optional<QTemporaryDir> sessionFolder;
};

TSettingsPlace &Place()
{
    static TSettingsPlace place;
    return place;
}

void RedirectSettings(const QString &folder)
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder);
}

// The user's settings, before QSettings opens them. A settings file (or a
// link to one) that is a device, a FIFO or a socket is left alone: reading
// a FIFO would wait for ever, and a save would put a regular file in the
// place of /dev/null, which people link a settings file to so that a
// program remembers nothing. The session then remembers for itself.
std::unique_ptr<QSettings> Settings()
{
    TSettingsPlace &place = Place();
    if (!place.checked) {
        place.checked = true;
        const QString organisation = QCoreApplication::organizationName();
        for (const QString &file : {place.folder + "/" + organisation + "/" + QCoreApplication::applicationName() + ".conf",
                                    place.folder + "/" + organisation + ".conf"}) {
            const QFileInfo info(file);
            if (info.exists() && !info.isFile()) {
                RedirectSettings(place.sessionFolder.emplace().path());
                break;
            }
        }
    }
    return std::make_unique<QSettings>();
}

} // namespace

QStringList RecentFiles()
{
    // Only a full name can be reopened; the settings file may hold anything.
    QStringList files = Settings()->value(Key::RecentFiles).toStringList();
    files.removeIf([](const QString &file) { return !QDir::isAbsolutePath(file); });
    return files.mid(0, RecentFileLimit);
}

void AddRecentFile(const QString &fileName)
{
    const QString name = QFileInfo(fileName).absoluteFilePath();
    const std::unique_ptr<QSettings> settings = Settings();
    QStringList files = settings->value(Key::RecentFiles).toStringList();
    files.removeAll(name);
    files.prepend(name);
    WriteRecentFiles(*settings, files);
}

void ForgetRecentFile(const QString &fileName)
{
    const std::unique_ptr<QSettings> settings = Settings();
    QStringList files = settings->value(Key::RecentFiles).toStringList();
    files.removeAll(fileName);
    WriteRecentFiles(*settings, files);
}

QStringList LastRecordsFiles()
{
    const QStringList files = Settings()->value(Key::RecordsFiles).toStringList();
    return files.size() == 2 ? files : QStringList{};
}

void RememberRecordsFiles(const QString &breeders, const QString &offspring)
{
    Settings()->setValue(Key::RecordsFiles,
                         QStringList{QFileInfo(breeders).absoluteFilePath(), QFileInfo(offspring).absoluteFilePath()});
}

QString LastFolder()
{
    return Settings()->value(Key::LastFolder).toString();
}

void RememberFolderOf(const QString &fileName)
{
    Settings()->setValue(Key::LastFolder, QFileInfo(fileName).absolutePath());
}

QByteArray FrameGeometry()
{
    return Settings()->value(Key::FrameGeometry).toByteArray();
}

void RememberFrameGeometry(const QByteArray &geometry)
{
    Settings()->setValue(Key::FrameGeometry, geometry);
}

void RestorePrintSetup(QPrinter &printer)
{
    const std::unique_ptr<QSettings> stored = Settings();
    const QSettings &settings = *stored;
    const QString printerName = settings.value(Key::Printer).toString();
    // A printer that has gone since, or a print into a file, keeps its own.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printerName.isEmpty()
        && QPrinterInfo::availablePrinterNames().contains(printerName))
        printer.setPrinterName(printerName);
    if (const QList<qreal> size = NumbersOf(settings.value(Key::PageSize), 2); !size.isEmpty())
        printer.setPageSize(QPageSize(QSizeF(size[0], size[1]), QPageSize::Millimeter));
    const QString orientation = settings.value(Key::Orientation).toString();
    if (orientation == Landscape || orientation == Portrait)
        printer.setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (const QList<qreal> margins = NumbersOf(settings.value(Key::Margins), 4); !margins.isEmpty())
        printer.setPageMargins(QMarginsF(margins[0], margins[1], margins[2], margins[3]), QPageLayout::Millimeter);
}

void RememberPrintSetup(const QPrinter &printer)
{
    const std::unique_ptr<QSettings> stored = Settings();
    QSettings &settings = *stored;
    const QPageLayout layout = printer.pageLayout();
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    if (printer.outputFormat() == QPrinter::NativeFormat)
        settings.setValue(Key::Printer, printer.printerName());
    settings.setValue(Key::PageSize, Numbers({size.width(), size.height()}));
    settings.setValue(Key::Orientation, layout.orientation() == QPageLayout::Landscape ? Landscape : Portrait);
    settings.setValue(Key::Margins, Numbers({margins.left(), margins.top(), margins.right(), margins.bottom()}));
}

void KeepSettingsIn(const QString &folder)
{
    RedirectSettings(folder);
    Place().folder = folder;
    Place().checked = false;
}

} // namespace Ecoform::RememberedSettings
