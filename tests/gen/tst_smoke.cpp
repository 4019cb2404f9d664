/*
 * Checks only that the generator header compiles and the test links.
 */
#include "gen/Generator.h"

#include <QTest>

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void builds() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
