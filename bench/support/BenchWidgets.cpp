#include "BenchWidgets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "CThirdAppWinFrame.h"
#include "contract/SE_ApplicationType.h"

void Settle()
{
    // The first pass may call deleteLater, and processEvents alone can leave those deletions
    // pending. They are therefore sent explicitly, and the second pass handles whatever the
    // destructors posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double Ms(const std::function<void()>& job)
{
    QElapsedTimer timer;
    timer.start();
    job();
    return timer.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double ProcStatusMb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // With key "VmRSS:", the line "VmRSS: 204800 kB" is cut to "204800", and dividing by 1024
        // gives 200.
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

std::unique_ptr<QWidget> NewViewer(int nAppType, IDataApplication* app)
{
    switch (nAppType) {
    case APP_TYPE_NOTE: return std::make_unique<CNoteWindow>(app);
    case APP_TYPE_CALENDAR: return std::make_unique<CCalendarWindow>(app);
    case APP_TYPE_CONTACT: return std::make_unique<CContactWindow>(app, false);
    // These four share one window class, so the type is passed along to it.
    case APP_TYPE_CALL_HISTORY:
    case APP_TYPE_BOOKMARK:
    case APP_TYPE_SAFARI_HISTORY:
    case APP_TYPE_REMINDER:
        return std::make_unique<CCallHistoryWindow>(SE_ApplicationType(nAppType), app, nullptr);
    default: return std::make_unique<CThirdAppWinFrame>(app, 0, false, nullptr);
    }
}
