/*
 * Checks that KVTSendMessage returns 0 when it is given a null handle.
 */
#include <QtTest>
#include "VelmoraWindow.h"

class TestSkeleton : public QObject
{
    Q_OBJECT
private slots:
    void sendToUnknownHandleIsDropped() { QCOMPARE(KVTSendMessage(nullptr, 17, 0, 0), 0); }
};

QTEST_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
