#pragma once

#include <QThread>

#include <string>

// Estimates how long a scan will take from the size of the backup folder,
// on a thread of its own. Destroying it, or requestInterruption(), stops a
// walk in progress; a stopped estimate is not reported.
class CBackupThread : public QThread
{
    Q_OBJECT

public:
    explicit CBackupThread(QObject* parent = nullptr);
    ~CBackupThread() override;

protected:
    void run() override;

public:
    // Whole MiB of the folder divided by 10.
    virtual void CalcFromFolder();
    // The count divided by 12, truncated toward zero.
    virtual void CalcFromCount();
    // Set before start(), never while running.
    virtual void SetFolder(std::string path);
    virtual void SetCount(int n);

signals:
    void Signal_ScanTime(int nScanTime);

private:
    int m_nMode;
    std::string m_strFolder;
    int m_nCount;
};
