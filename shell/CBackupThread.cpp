/*
 * Runs one estimate per start on a worker thread and reports it through Signal_ScanTime. SetFolder
 * or SetCount stores the input and picks the mode, and run then calls the matching calculation.
 */
#include "CBackupThread.h"

#include "CFileConsole.h"

namespace {

enum Mode { ModeNone = 0, ModeFolder = 1, ModeCount = 2 };

// The folder walk enters every subfolder through GetFolderSize, so checking
// there lets an owner stop a long walk between two folders.
class InterruptibleFileConsole : public CONSOLE::CFileConsole
{
public:
    explicit InterruptibleFileConsole(const QThread* thread) : m_thread(thread) {}

    quint64 GetFolderSize(const char* dir) override
    {
        // Each remaining subfolder then adds 0, so the recursion unwinds quickly with a partial
        // total, which CalcFromFolder must not report.
        if (m_thread->isInterruptionRequested())
            return 0;
        return CFileConsole::GetFolderSize(dir);
    }

private:
    const QThread* m_thread;
};

} // namespace

CBackupThread::CBackupThread(QObject* parent)
    : QThread(parent)
    , m_nMode(ModeNone)
    , m_nCount(0)
{
}

CBackupThread::~CBackupThread()
{
    // The thread uses this object's members, so it has to finish before they go.
    requestInterruption();
    wait();
}

void CBackupThread::run()
{
    switch (m_nMode) {
    case ModeFolder:
        CalcFromFolder();
        break;
    case ModeCount:
        CalcFromCount();
        break;
    default:
        break;
    }
    // A further start without a new SetFolder or SetCount does nothing.
    m_nMode = ModeNone;
}

void CBackupThread::CalcFromFolder()
{
    InterruptibleFileConsole console(this);
    const quint64 size = console.GetFolderSize(m_strFolder.c_str());
    if (isInterruptionRequested())
        return;
    // Each division drops the remainder: 25 MiB gives 2, and less than 10 MiB gives 0.
    const quint64 estimate = size / 1024 / 1024 / 10;
    emit Signal_ScanTime(static_cast<int>(static_cast<quint32>(estimate)));
}

void CBackupThread::CalcFromCount()
{
    emit Signal_ScanTime(m_nCount / 12);
}

void CBackupThread::SetFolder(std::string path)
{
    m_nMode = ModeFolder;
    m_strFolder = std::move(path);
}

void CBackupThread::SetCount(int n)
{
    m_nMode = ModeCount;
    m_nCount = n;
}
