#ifndef FLOWFAKES_H
#define FLOWFAKES_H

// Core objects of a backup and a device that record, in one shared log, what
// the module asks of them, and keep the callbacks they were given so a test
// can send the core's events.

#include <QString>
#include <QStringList>
#include <QVector>

#include "FakeCore.h"
#include "contract/ICoreDataExtractor.h"
#include "contract/ICoreDataRestorer.h"
#include "contract/ICoreDataScanner.h"
#include "FakeScanResult.h"

class ICallBackBackup;
class ICallBackRestore;
class ICallBackScan;

class FakeExtractor final : public ICoreDataExtractor
{
public:
    explicit FakeExtractor(QStringList& log) : m_log(log) {}
    virtual ~FakeExtractor() = default;
    void AddAppType(int eAppType) override { m_log << QStringLiteral("AddAppType(%1)").arg(eAppType); }
    void Start(ICallBackBackup* pCallBack, QString strReserved) override;
    void Stop() override { m_log << QStringLiteral("extractor Stop"); }

    ICallBackBackup* callBack = nullptr;

private:
    QStringList& m_log;
};

class FakeScanner final : public ICoreDataScanner
{
public:
    explicit FakeScanner(QStringList& log) : m_log(log) {}
    virtual ~FakeScanner() = default;
    void Start(ICallBackScan* pCallBack) override
    {
        callBack = pCallBack;
        m_log << QStringLiteral("scanner Start");
    }

    ICallBackScan* callBack = nullptr;

private:
    QStringList& m_log;
};

class FakeRestorer final : public ICoreDataRestorer
{
public:
    explicit FakeRestorer(QStringList& log) : m_log(log) {}
    virtual ~FakeRestorer() = default;
    void SetType(int eAppType) override { m_log << QStringLiteral("SetType(%1)").arg(eAppType); }
    void Restore(ICoreDataEntry* pBackup, ICallBackRestore* pCallBack) override;
    void Stop() override { m_log << QStringLiteral("restorer Stop"); }

    ICoreDataEntry* backup = nullptr;
    ICallBackRestore* callBack = nullptr;

private:
    QStringList& m_log;
};

// A backup on the computer (kind 2) with an extractor, a scanner and a
// result; a test may have the core offer any of them as none.
class FakeBackupEntry final : public FakeEntry
{
public:
    explicit FakeBackupEntry(QStringList& log) : extractor(log), scanner(log) { kind = EntryKind::LocalBackup; }
    virtual ~FakeBackupEntry() = default;
    IDataScanResult* GetScanResult() override { return offersResult ? &result : nullptr; }
    ICoreDataScanner* GetScanner() override { return offersScanner ? &scanner : nullptr; }
    void* GetExtractor() override { return offersExtractor ? static_cast<ICoreDataExtractor*>(&extractor) : nullptr; }

    FakeExtractor extractor;
    FakeScanner scanner;
    FakeScanResult result;
    bool offersExtractor = true;
    bool offersScanner = true;
    bool offersResult = true;
};

// A usable device (kind 1, state 0) with a restorer.
class FakeDeviceEntry final : public FakeEntry
{
public:
    explicit FakeDeviceEntry(QStringList& log) : restorer(log) { kind = EntryKind::Device; }
    virtual ~FakeDeviceEntry() = default;
    ICoreDataRestorer* GetRestorer() override { return offersRestorer ? &restorer : nullptr; }

    FakeRestorer restorer;
    bool offersRestorer = true;
};

#endif // FLOWFAKES_H
