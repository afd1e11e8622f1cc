#ifndef SALVOLOGGING_H
#define SALVOLOGGING_H

#include <QLoggingCategory>

// The module's debug log, one category per subsystem. Debug lines are off
// unless switched on, e.g. QT_LOGGING_RULES="salvo.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSalvoShell)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoPages)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoScan)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoViewers)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoVersion)

#endif // SALVOLOGGING_H
