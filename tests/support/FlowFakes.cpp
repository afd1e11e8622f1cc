/*
 * Each call is logged and its callback pointer kept for a test to use later; a null backup logs as
 * Restore(none).
 */
#include "FlowFakes.h"

void FakeExtractor::Start(ICallBackBackup* pCallBack, QString strReserved)
{
    callBack = pCallBack;
    m_log << QStringLiteral("extractor Start(%1)").arg(strReserved);
}

void FakeRestorer::Restore(ICoreDataEntry* pBackup, ICallBackRestore* pCallBack)
{
    backup = pBackup;
    callBack = pCallBack;
    m_log << QStringLiteral("Restore(%1)").arg(pBackup != nullptr ? pBackup->GetName() : QStringLiteral("none"));
}
