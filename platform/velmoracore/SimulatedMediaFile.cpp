#include "SimulatedMediaFile.h"

#include <utility>

SimulatedMediaFile::SimulatedMediaFile(QString name)
    : m_strName(std::move(name))
{
}

SimulatedMediaFile::~SimulatedMediaFile() = default;

void SimulatedMediaFile::SetChecked(bool bChecked)
{
    m_bChecked.store(bChecked);
}

bool SimulatedMediaFile::IsChecked() const
{
    return m_bChecked.load();
}

const QString& SimulatedMediaFile::Name() const
{
    return m_strName;
}
