#ifndef SIMULATEDPASSWORDSETTER_H
#define SIMULATEDPASSWORDSETTER_H

#include "contract/ICoreDataPasswordSetter.h"

class SimulatedDevice;

// Hands a typed iTunes backup password to its device, which checks it at
// once: IsEncrypted reads false right after a right password.
class SimulatedPasswordSetter : public ICoreDataPasswordSetter
{
public:
    explicit SimulatedPasswordSetter(SimulatedDevice& device);
    virtual ~SimulatedPasswordSetter();

    void SetPassword(QString strPassword) override;

private:
    SimulatedDevice& m_device;
};

#endif // SIMULATEDPASSWORDSETTER_H
