#ifndef SALVOLOGGING_H
#define SALVOLOGGING_H

#include <QLoggingCategory>

// The module's debug log, one category for each subsystem that writes
// debug lines, so each can be switched on alone: salvo.shell, salvo.pages,
// salvo.viewers and salvo.version. The skin, the services and the scan page
// write none, so they have none. Debug lines are off unless switched on,
// e.g. QT_LOGGING_RULES="salvo.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSalvoShell)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoPages)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoViewers)
Q_DECLARE_LOGGING_CATEGORY(lcSalvoVersion)

#endif // SALVOLOGGING_H
