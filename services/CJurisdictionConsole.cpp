/*
 * Answers a request for the debug privilege with a plain false.
 */
#include "CJurisdictionConsole.h"

namespace CONSOLE {

bool CJurisdictionConsole::EnableDebugPrivilege()
{
    return false;
}

} // namespace CONSOLE
