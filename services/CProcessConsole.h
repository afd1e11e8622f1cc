#pragma once

#include <QtGlobal>

namespace CONSOLE {

using DWORD = quint32;

// Ends processes of the calling user. The calling process itself is never
// ended, and neither is a process of another user.
class CProcessConsole
{
public:
    virtual ~CProcessConsole() = default;

    // Ends the process at once (SIGKILL); fails silently.
    virtual void KillProcess(DWORD pid);

    // Ends every process whose executable file name equals exeName exactly
    // (case-sensitive); answers how many were signalled.
    virtual int KillProcessByName(const wchar_t* exeName);
};

} // namespace CONSOLE
