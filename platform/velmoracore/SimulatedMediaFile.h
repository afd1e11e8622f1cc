/*
 * Joins two interfaces in one file object: the flag is set through SetChecked, and IsChecked reads
 * it back for code that counts the selected files. The Reserved methods do nothing and only fill
 * the interface's other places.
 */
#ifndef SIMULATEDMEDIAFILE_H
#define SIMULATEDMEDIAFILE_H

#include "IMediaFileTick.h"
#include "contract/IDataMediaFile.h"

#include <atomic>

// One file of a simulated media entry; only its restore flag matters.
class SimulatedMediaFile : public IDataMediaFile, public IMediaFileTick
{
public:
    SimulatedMediaFile();
    virtual ~SimulatedMediaFile();

    void Reserved0() override {}
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    void SetChecked(bool bChecked) override;

    bool IsChecked() const override;

private:
    // Starts selected, so a newly built file counts towards the restore without any call.
    std::atomic<bool> m_bChecked{true};
};

#endif // SIMULATEDMEDIAFILE_H
