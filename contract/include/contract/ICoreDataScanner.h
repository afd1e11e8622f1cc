#ifndef ICOREDATASCANNER_H
#define ICOREDATASCANNER_H

class ICallBackScan;

// Scans an extracted or downloaded backup.
class ICoreDataScanner
{
public:
    virtual void Start(ICallBackScan* pCallBack) = 0;
protected:
    ~ICoreDataScanner() = default;
};

#endif // ICOREDATASCANNER_H
