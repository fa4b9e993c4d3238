// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"

#include <QLabel>
#include <QLocale>

// Runs with a German locale in the environment, whose decimal separator is
// the comma: the report takes the user's separators, all else keeps the point.
class RegionalSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void reportUsesTheUsersSeparatorsAndTheRestThePoint()
    {
        QCOMPARE(QLocale::system().decimalPoint(), QString(","));
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
        QVERIFY(MemoLines(document).at(2).startsWith("1 \t 0,000 \t 0,131 \t "));
        QVERIFY(ControlOf<QLabel>(document, "NeIharm")->text().startsWith("Final NeI = 94."));
        QCOMPARE(ControlOf<QLineEdit>(document, "GroupSize")->text(), QString("20.830"));
        QCOMPARE(ControlOf<QLabel>(document, "phimPanel")->text(), QString("phi(m) = 0.435"));
    }
};

QTEST_MAIN(RegionalSettingsTest)
#include "RegionalSettingsTest.moc"
