/*
 * Stands in for a scan result, so that code built on IDataScanResult can run without a real scan.
 * A test adds applications and media through FakeScanResult, keeps the references it gets back and
 * changes their public fields between updates. Records are not stored up front: an application
 * makes them from its current count when one is asked for.
 */
#ifndef SCANFAKES_H
#define SCANFAKES_H

// A scan result whose entries and counts a test changes between updates.

#include "IDataApplication.h"
#include "IDataMedia.h"
#include "IDataMediaFile.h"
#include "IDataScanResult.h"
#include "RecordFakes.h"
#include "SViberCallRecord.h"

#include <functional>
#include <memory>
#include <vector>

class FakeApplication final : public IDataApplication
{
public:
    FakeApplication(int nType, quint64 nCount) : m_nType(nType), m_nCount(nCount) {}

    quint64 GetRecordCount() override { return m_nCount; }
    // Blank records, made as the count grows, so a viewer opened on the
    // entry has a record for every index.
    IDataRecord* GetRecord(qint64 nIndex) override
    {
        // Catches up with m_nCount on each request: raising the count from 3 to 5 adds r3 and r4
        // and leaves r0 to r2 in place.
        while (m_records.size() < m_nCount)
            m_records.push_back(MakeLoggedRecord(m_nType, m_log, QStringLiteral("r%1").arg(m_records.size()), 0));
        // The bound is the records made so far, so lowering m_nCount does not withdraw earlier
        // ones. An index outside them gives null.
        return nIndex >= 0 && static_cast<quint64>(nIndex) < m_records.size() ? m_records[nIndex]->Record() : nullptr;
    }
    int GetType() override { return m_nType; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    std::vector<SViberCallRecord>* GetViberCalls() override { return &m_calls; }

    int m_nType;
    quint64 m_nCount;
    std::vector<SViberCallRecord> m_calls;
    TickLog m_log;
    std::vector<std::unique_ptr<StubRecordData>> m_records;
};

class FakeMedia final : public IDataMedia
{
public:
    FakeMedia(int nKind, quint64 nFiles) : m_nKind(nKind), m_nFiles(nFiles) {}

    quint64 GetFileCount() override { return m_nFiles; }
    // Null for each index, even when GetFileCount reports files.
    IDataMediaFile* GetFile(quint64) override { return nullptr; }
    int GetType() override { return m_nKind; }

    int m_nKind;
    quint64 m_nFiles;
};

class FakeScanResult final : public IDataScanResult
{
public:
    FakeApplication& AddApplication(int nType, quint64 nCount)
    {
        m_apps.push_back(std::make_unique<FakeApplication>(nType, nCount));
        // The reference outlives later additions, because the vector moves only the owning
        // pointers.
        return *m_apps.back();
    }
    FakeMedia& AddMedia(int nKind, quint64 nFiles)
    {
        m_media.push_back(std::make_unique<FakeMedia>(nKind, nFiles));
        return *m_media.back();
    }

    quint64 GetApplicationCount() override { return m_apps.size(); }
    // An index past the end throws std::out_of_range instead of giving null.
    IDataApplication* GetApplication(quint64 nIndex) override { return m_apps.at(nIndex).get(); }
    quint64 GetMediaCount() override { return m_media.size(); }
    IDataMedia* GetMedia(quint64 nIndex) override { return m_media.at(nIndex).get(); }
    void Reserved4() override {}
    void Reserved5() override {}
    void Clear() override
    {
        // Entries stay in place unless onClear removes them.
        ++m_nClears;
        if (onClear)
            onClear();
    }

    std::vector<std::unique_ptr<FakeApplication>> m_apps;
    std::vector<std::unique_ptr<FakeMedia>> m_media;
    int m_nClears = 0;
    // Runs inside Clear, as a core frees the records there.
    std::function<void()> onClear;
};

#endif // SCANFAKES_H
