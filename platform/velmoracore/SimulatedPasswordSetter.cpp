/*
 * Forwards the password to the device it was built with, which must outlive this object because
 * only a reference is kept.
 */
#include "SimulatedPasswordSetter.h"

#include "SimulatedDevice.h"

SimulatedPasswordSetter::SimulatedPasswordSetter(SimulatedDevice& device)
    : m_device(device)
{
}

SimulatedPasswordSetter::~SimulatedPasswordSetter() = default;

void SimulatedPasswordSetter::SetPassword(QString strPassword)
{
    m_device.TryBackupPassword(strPassword);
}
