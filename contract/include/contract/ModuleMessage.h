#ifndef MODULEMESSAGE_H
#define MODULEMESSAGE_H

#include <QtGlobal>

// Message numbers between the host, the module and the module's own windows.
// Every message carries three unsigned 64-bit values; wParam and lParam are
// 0 unless noted.
enum ModuleMessage : quint64
{
    MSG_PREVIEW_BEGIN = 3,          // to the host: a scan result page is open
    MSG_PREVIEW_END = 4,            // to the host: it is closed again
    MSG_SHOW_WINDOW = 17,           // the module's tab was entered; a viewer is to show
    MSG_HIDE_WINDOW = 18,           // the tab was left; a viewer is to hide
    MSG_JUMP_BACKUP_MODULE = 50,    // to the host, before a backup request
    MSG_MODULE_IDLE = 60,           // a long operation ended: tab bar usable again
    MSG_MODULE_BUSY = 61,           // a long operation started: tab bar locked
    MSG_BACKUP_FULL = 71,           // to every "BackupExport" module
    MSG_BACKUP_WECHAT = 72,
    MSG_BACKUP_WHATSAPP = 73,
    MSG_BACKUP_MESSAGES = 74,
    MSG_SHOW_MODULE_INFO = 105,
    MSG_SELECT_ALL = 2900,          // viewer <-> scan page: all records ticked / tick all
    MSG_SELECT_PARTIAL = 2901,      // viewer -> scan page: some records ticked
    MSG_SELECT_NONE = 2902,         // viewer <-> scan page: none ticked / untick all
    MSG_FOLDER_ITEMS_LOADED = 2903, // scan page -> media folder window
    MSG_SCAN_RESULT_UPDATE = 2948,  // wParam IDataScanResult*, lParam the category scanned
    MSG_SEARCH_DONE = 2980          // wParam the search serial number
};

// lParam of MSG_SELECT_ALL / MSG_SELECT_NONE when the scan page commands a
// viewer (a viewer's own report carries its tag instead).
constexpr quint64 LPARAM_SELECT_COMMAND = 2916;

#endif // MODULEMESSAGE_H
