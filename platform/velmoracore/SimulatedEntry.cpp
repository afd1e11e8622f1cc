/*
 * Answers the entry interface from a fixed identity and one changeable number. The text getters
 * hand out references into the constant m_identity, so those references hold as long as the entry
 * lives. The kind is copied into an atomic at construction, and after that SetKind changes what
 * GetKind answers while m_identity keeps the first value. State, capacities, encryption and the
 * scan objects get neutral answers here, which a subclass overrides where it has more to tell.
 */
#include "SimulatedEntry.h"

SimulatedEntry::SimulatedEntry(const Identity& identity)
    : m_nKind(identity.nKind)
    , m_identity(identity)
{
}

SimulatedEntry::~SimulatedEntry() = default;

int SimulatedEntry::GetKind()
{
    return m_nKind.load();
}

int SimulatedEntry::GetState()
{
    return 0;
}

int SimulatedEntry::GetBackupType()
{
    return m_identity.nBackupType;
}

const QString& SimulatedEntry::GetPath()
{
    return m_identity.strPath;
}

const QString& SimulatedEntry::GetSerialNumber()
{
    return m_identity.strSerial;
}

const QString& SimulatedEntry::GetName()
{
    return m_identity.strName;
}

const QString& SimulatedEntry::GetVersion()
{
    return m_identity.strVersion;
}

const QString& SimulatedEntry::GetDate()
{
    return m_identity.strDate;
}

bool SimulatedEntry::IsEncrypted()
{
    return false;
}

const QString& SimulatedEntry::GetProductType()
{
    return m_identity.strProductType;
}

quint64 SimulatedEntry::GetSize()
{
    return m_identity.nSize;
}

quint64 SimulatedEntry::GetTotalCapacity()
{
    return 0;
}

quint64 SimulatedEntry::GetFreeCapacity()
{
    return 0;
}

IDataScanResult* SimulatedEntry::GetScanResult()
{
    return nullptr;
}

ICoreDataScanner* SimulatedEntry::GetScanner()
{
    return nullptr;
}

void* SimulatedEntry::GetExtractor()
{
    return nullptr;
}

ICoreDataRestorer* SimulatedEntry::GetRestorer()
{
    return nullptr;
}

void SimulatedEntry::SetKind(int nKind)
{
    m_nKind.store(nKind);
}
