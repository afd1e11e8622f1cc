#include "SalvoLogging.h"

Q_LOGGING_CATEGORY(lcSalvoShell, "salvo.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSalvoPages, "salvo.pages", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSalvoViewers, "salvo.viewers", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSalvoVersion, "salvo.version", QtInfoMsg)
