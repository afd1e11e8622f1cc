#ifndef SALVOEXPORT_H
#define SALVOEXPORT_H

#include <QtGlobal>

// Classes that other modules of the host may use from libsalvo.so.
#define SALVO_EXPORT Q_DECL_EXPORT

#endif // SALVOEXPORT_H
