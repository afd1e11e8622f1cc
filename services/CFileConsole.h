#pragma once

#include <QtGlobal>

namespace CONSOLE {

// Measures and removes folder trees. Paths are 8-bit strings (UTF-8 on
// Linux) of any length.
//
// Hidden folders: a folder whose name begins with "." is hidden, and a hidden
// folder below dir is neither entered nor measured, nor emptied by
// DeleteFolder. Hidden files (".name") count and go like any other file. The
// rule applies to the entries below dir, not to dir itself.
//
// Symbolic links below dir are never followed: they add nothing to a size and
// DeleteFolder removes the link, not what it points at.
class CFileConsole
{
public:
    virtual ~CFileConsole() = default;

    // Total size in bytes of the regular files below dir; 0 for a folder
    // that does not exist or cannot be read. Subfolders are measured
    // through this function.
    virtual quint64 GetFolderSize(const char* dir);

    // Removes everything below dir and then dir itself; a symbolic link given
    // as dir is removed as a link. Fails silently.
    virtual void DeleteFolder(const char* dir);
};

} // namespace CONSOLE
