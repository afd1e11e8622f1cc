#ifndef SIMULATEDMEDIA_H
#define SIMULATEDMEDIA_H

#include "contract/IDataMedia.h"
#include "SimulatedMediaFile.h"

#include <memory>
#include <vector>

// One media kind's files of a simulated backup. Built once with the backup
// and reused by every scan, so the GUI never reads a freed entry.
class SimulatedMedia : public IDataMedia
{
public:
    SimulatedMedia(int nType, quint64 nFileCount);
    virtual ~SimulatedMedia();

    quint64 GetFileCount() override;
    // Null past the count.
    IDataMediaFile* GetFile(quint64 nIndex) override;
    int GetType() override;

    // Every file selected again, as a new scan finds them.
    void CheckAll();
    quint64 CheckedCount() const;

private:
    const int m_nType;
    std::vector<std::unique_ptr<SimulatedMediaFile>> m_files;
};

#endif // SIMULATEDMEDIA_H
