// SPDX-License-Identifier: GPL-3.0-or-later
// The Study menu's dialogs at twice the scale on a laptop's screen: run with
// QT_SCALE_FACTOR=2 on an offscreen screen of 1600x1000 pixels, which is
// then 800x500 to the program.
#include "StudyFixtures.h"
#include "StudyUi.h"

#include <QDialogButtonBox>
#include <QScreen>

namespace {

class StudyDialogsAtScaleTest : public QObject {
    Q_OBJECT
private slots:
    // Every part of a study dialog, OK and Cancel above all, lies on the
    // screen, where the mouse can reach it.
    void everyStudyDialogFitsTheScreen_data()
    {
        QTest::addColumn<QString>("study");
        for (const char *study : {"Replicates", "Sweep", "Groups", "Uncertainty"})
            QTest::newRow(study) << QString(study);
    }
    void everyStudyDialogFitsTheScreen()
    {
        QFETCH(QString, study);
        TUiFixture ui;
        bool asked = false;
        ui.dialogs.answer = [&](QDialog &dialog) {
            asked = true;
            dialog.show();
            const QRect screen = dialog.screen()->availableGeometry();
            [&] {
                QVERIFY2(dialog.height() <= screen.height(),
                         qPrintable(QString("%1 high on a screen %2 high").arg(dialog.height()).arg(screen.height())));
                auto *buttons = dialog.findChild<QDialogButtonBox *>();
                QVERIFY(buttons);
                const QRect placed(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
                QVERIFY2(screen.contains(placed), qPrintable(QString("OK and Cancel at %1,%2 %3x%4 off a screen %5x%6 (dialog at %7,%8)").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height()).arg(screen.width()).arg(screen.height()).arg(dialog.x()).arg(dialog.y())));
            }();
            dialog.hide();
            return int(QDialog::Rejected);
        };
        StudyWindow::TStudyMenu &menu = StudyMenuOf(ui.Document());
        QAction *item = study == "Sweep"         ? menu.SweepItem()
                        : study == "Groups"      ? menu.GroupsItem()
                        : study == "Uncertainty" ? menu.UncertaintyItem()
                                                 : menu.ReplicatesItem();
        item->trigger();
        QVERIFY(asked);
    }
};

} // namespace

QTEST_MAIN(StudyDialogsAtScaleTest)
#include "StudyDialogsAtScaleTest.moc"
