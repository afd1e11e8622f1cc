/*
 * Stores and reads one file's selection flag through an atomic, so both calls may come from
 * different threads.
 */
#include "SimulatedMediaFile.h"

SimulatedMediaFile::SimulatedMediaFile() = default;

SimulatedMediaFile::~SimulatedMediaFile() = default;

void SimulatedMediaFile::SetChecked(bool bChecked)
{
    m_bChecked.store(bChecked);
}

bool SimulatedMediaFile::IsChecked() const
{
    return m_bChecked.load();
}
