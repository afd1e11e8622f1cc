#ifndef BENCHWIDGETS_H
#define BENCHWIDGETS_H

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class IDataApplication;

// What the widget benchmarks share: letting the GUI catch up, timing a job,
// medians, the process's memory, and a record viewer for a set of records.

// Posted work, deferred deletes included, done.
void Settle();
// How long job takes, in ms.
double Ms(const std::function<void()>& job);
double Median(std::vector<double> values);
// A figure of /proc/self/status (key such as "VmRSS:") in MB.
double ProcStatusMb(const char* key);

// The viewer the scan page opens for app's records of that data category:
// notes, calendar, contacts, the table viewer for calls, bookmarks, history
// and reminders, and the chat viewer for the rest. Neither sized nor shown.
std::unique_ptr<QWidget> NewViewer(int nAppType, IDataApplication* app);

#endif // BENCHWIDGETS_H
