#ifndef LOCKEDDEVICE_H
#define LOCKEDDEVICE_H

#include <QString>
#include <QStringList>

#include "FakeCore.h"
#include "contract/ICoreDataPasswordSetter.h"
#include "contract/ICoreDataRestorer.h"

// A restorer that takes every restore and reports nothing, so the
// progress page stays as a test left it.
class QuietRestorer final : public ICoreDataRestorer
{
public:
    virtual ~QuietRestorer() = default;
    void SetType(int) override {}
    void Restore(ICoreDataEntry*, ICallBackRestore*) override {}
    void Stop() override {}
};

// A device of FakeCore whose iTunes backups are encrypted with a password;
// handing it the right one turns encryption off, as the core does. It
// keeps what it was handed so a test can tell where a typed password went.
class LockedDevice final : public FakeEntry, public ICoreDataPasswordSetter
{
public:
    virtual ~LockedDevice() = default;
    QString password;
    bool hasSetter = true;
    QStringList received;
    QuietRestorer restorer;

    void* GetExtractor() override { return hasSetter ? static_cast<ICoreDataPasswordSetter*>(this) : nullptr; }
    ICoreDataRestorer* GetRestorer() override { return &restorer; }
    void SetPassword(QString strPassword) override
    {
        received << strPassword;
        if (strPassword == password)
            encrypted = false;
    }
};

#endif // LOCKEDDEVICE_H
