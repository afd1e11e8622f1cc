/*
 * Holds a fixed number of file objects, created in the constructor and kept until the entry is
 * destroyed, so pointers from GetFile stay good across CheckAll and changes to the flags.
 */
#include "SimulatedMedia.h"

SimulatedMedia::SimulatedMedia(int nType, quint64 nFileCount)
    : m_nType(nType)
{
    m_files.reserve(static_cast<size_t>(nFileCount));
    for (quint64 i = 0; i < nFileCount; ++i)
        m_files.push_back(std::make_unique<SimulatedMediaFile>());
}

SimulatedMedia::~SimulatedMedia() = default;

quint64 SimulatedMedia::GetFileCount()
{
    return m_files.size();
}

IDataMediaFile* SimulatedMedia::GetFile(quint64 nIndex)
{
    // The bound is tested on the full 64-bit index, before the cast to size_t could shorten it.
    return nIndex < m_files.size() ? m_files[static_cast<size_t>(nIndex)].get() : nullptr;
}

int SimulatedMedia::GetType()
{
    return m_nType;
}

void SimulatedMedia::CheckAll()
{
    for (const auto& file : m_files)
        file->SetChecked(true);
}

quint64 SimulatedMedia::CheckedCount() const
{
    quint64 n = 0;
    for (const auto& file : m_files)
        n += file->IsChecked() ? 1 : 0;
    return n;
}
