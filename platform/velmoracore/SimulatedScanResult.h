#ifndef SIMULATEDSCANRESULT_H
#define SIMULATEDSCANRESULT_H

#include "contract/IDataScanResult.h"

#include <QtGlobal>

#include <mutex>
#include <vector>

class SimulatedApplication;
class SimulatedMedia;

// What a scan of a simulated backup found so far. The scanner publishes the
// backup's entries one by one on the core's thread while the GUI reads the
// counts; entries are owned by the backup and never freed while it lives, so
// Clear only forgets them and may be called any number of times.
class SimulatedScanResult : public IDataScanResult
{
public:
    SimulatedScanResult();
    virtual ~SimulatedScanResult();

    quint64 GetApplicationCount() override;
    // Null past the count.
    IDataApplication* GetApplication(quint64 nIndex) override;
    quint64 GetMediaCount() override;
    IDataMedia* GetMedia(quint64 nIndex) override;
    void Reserved4() override {}
    void Reserved5() override {}
    void Clear() override;

    // Empties the result for a new scan; returns the generation that the
    // scan's Publish calls must name.
    quint64 Restart();
    // Adds an entry, unless the result was cleared or restarted since.
    void Publish(quint64 nGeneration, SimulatedApplication* app);
    void Publish(quint64 nGeneration, SimulatedMedia* media);

private:
    mutable std::mutex m_mutex;
    std::vector<SimulatedApplication*> m_apps;
    std::vector<SimulatedMedia*> m_media;
    quint64 m_nGeneration = 0;
};

#endif // SIMULATEDSCANRESULT_H
