// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/DocumentKind.h"
#include "Main/ApplicationIdentity.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QTest>

namespace {

// The key's value in the installed menu entry.
QString DesktopEntryValue(const QString &key)
{
    QFile file(QUILLMERE_DESKTOP_FILE);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", QUILLMERE_DESKTOP_FILE);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(key + "="))
            return line.mid(key.size() + 1);
    }
    return {};
}

struct TKindType {
    Ecoform::DocumentKind kind;
    const char *mimeType;
};
constexpr TKindType KindTypes[] = {
    {Ecoform::DocumentKind::BaseValues, "application/x-quillmere-base-values"},
    {Ecoform::DocumentKind::AllValues, "application/x-quillmere-all-values"},
    {Ecoform::DocumentKind::ResultsTable, "application/x-quillmere-results-table"},
    {Ecoform::DocumentKind::Chart, "application/x-quillmere-chart"},
};

QString MimeTypeOfKind(Ecoform::DocumentKind kind)
{
    for (const auto &[known, mimeType] : KindTypes)
        if (known == kind)
            return mimeType;
    return {};
}

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowClassIsTheMenuEntrysId()
    {
        Main::SetApplicationIdentity();
        // X11 takes the class from the application name, Wayland from the desktop file name.
        QCOMPARE(DesktopEntryValue("StartupWMClass"), QCoreApplication::applicationName());
        QCOMPARE(QGuiApplication::desktopFileName() + ".desktop", QFileInfo(QUILLMERE_DESKTOP_FILE).fileName());
        QCOMPARE(DesktopEntryValue("Exec"), QString("quillmere %F"));
        QVERIFY(QSettings().fileName().endsWith("/quillmere/quillmere.conf"));
    }

    void theMenuEntryTakesEveryKindOfFile()
    {
        QStringList types;
        for (const auto &[kind, mimeType] : KindTypes)
            types << mimeType;
        QCOMPARE(DesktopEntryValue("MimeType").split(u';', Qt::SkipEmptyParts), types);
    }

    // A file manager opens a file with Quillmere by its MIME type; the
    // program then picks the reader by the name, and the two must agree.
    void theDesktopTypesAFileAsTheProgramReadsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mimeType");
        for (const char *name : {"DATA.TAB", "data.tab", "DATA.BAS", "data.bas", "DATA.ECO", "data.eco", "Data.Eco",
                                 "DATA.CHF"}) {
            QTest::newRow(name) << name << MimeTypeOfKind(Ecoform::KindOf(name));
        }
        // Read as all values by the program, so never typed as a table or a chart.
        for (const char *name : {"DATA.Tab", "data.chf", "data.Bas"})
            QTest::newRow(name) << name << "";
    }

    void theDesktopTypesAFileAsTheProgramReadsIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, mimeType);
        const QString found = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
        if (mimeType.isEmpty())
            QVERIFY2(!found.startsWith("application/x-quillmere-"), qPrintable(found));
        else
            QCOMPARE(found, mimeType);
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
