#ifndef RESTOREERRORTYPE_H
#define RESTOREERRORTYPE_H

// A restore failure code: the core's own codes, plus the two the module adds
// (73 for a restore event the progress page does not know, -10 also when the
// main window gives a restore up because the device was lost or changed).
typedef int RestoreErrorType;

enum : RestoreErrorType
{
    RESTORE_ERROR_FIND_MY_ON = -37,
    RESTORE_ERROR_NO_SPACE = -36,
    RESTORE_ERROR_DEVICE_LOCKED = -35,
    RESTORE_ERROR_BACKUP_INCOMPLETE = -32,
    RESTORE_ERROR_NEEDS_RESTART = -30,
    RESTORE_ERROR_MINUS_20 = -20,
    RESTORE_ERROR_DISCONNECTED = -19,
    RESTORE_ERROR_CONNECTION_LOST = -10,
    RESTORE_ERROR_CONNECTION = -2,
    RESTORE_ERROR_UNKNOWN_EVENT = 73,
    RESTORE_ERROR_APP_MISSING = 2011
};

#endif // RESTOREERRORTYPE_H
