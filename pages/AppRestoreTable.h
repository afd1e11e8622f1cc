#ifndef APPRESTORETABLE_H
#define APPRESTORETABLE_H

#include <QtGlobal>

#include "FileTypeId.h"
#include "RestoreType.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"

// One row per restore of a single app's data: what the wizard asks the core
// to scan, extract and restore for it, what it tells the backup module, and
// how an own backup of several apps marks it.
struct AppRestoreRow
{
    RestoreType eType;
    const char* szName;       // its data type's plain name, not translated
    int nFileTypeId;          // its data type (FileTypeId)
    int nAppType;             // what the core extracts and restores (SE_ApplicationType)
    ModuleMessage eBackupMessage; // to the backup modules, to back this app up first
    int nBackupBit;           // its bit in the type of an own backup of several apps
    const char* szBackupName; // its name in such a backup's label
};

class AppRestoreTable
{
public:
    // In the order of the bits, which is the order of a label's names.
    static constexpr AppRestoreRow kRows[] = {
        {RESTORE_WECHAT, "WeChat", FILE_TYPE_WECHAT, APP_TYPE_WECHAT, MSG_BACKUP_WECHAT, 2, "WeChat"},
        {RESTORE_WHATSAPP, "WhatsApp", FILE_TYPE_WHATSAPP, APP_TYPE_WHATSAPP, MSG_BACKUP_WHATSAPP, 4, "WhatsApp"},
        {RESTORE_MESSAGES, "Message", FILE_TYPE_MESSAGE, APP_TYPE_MESSAGE, MSG_BACKUP_MESSAGES, 8, "Messages"},
    };
    // Contacts have a bit in such a backup but no restore of their own.
    static constexpr int kContactsBackupBit = 16;
    static constexpr const char* kContactsBackupName = "Contacts";

    static const AppRestoreRow* Find(RestoreType eType)
    {
        for (const AppRestoreRow& row : kRows) {
            if (row.eType == eType)
                return &row;
        }
        return nullptr;
    }

    static const AppRestoreRow* FindByFileType(int fileTypeId)
    {
        for (const AppRestoreRow& row : kRows) {
            if (row.nFileTypeId == fileTypeId)
                return &row;
        }
        return nullptr;
    }

    // What the core extracts for a data type, 0 when it extracts nothing.
    static int ExtractionCategoryOf(int fileTypeId)
    {
        const AppRestoreRow* row = FindByFileType(fileTypeId);
        return row != nullptr ? row->nAppType : 0;
    }

    static const AppRestoreRow* FindByAppType(int appType)
    {
        for (const AppRestoreRow& row : kRows) {
            if (row.nAppType == appType)
                return &row;
        }
        return nullptr;
    }
};

#endif // APPRESTORETABLE_H
