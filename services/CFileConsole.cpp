#include "CFileConsole.h"

#include <cstdio>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CONSOLE {

namespace {

// Far deeper than any backup folder; keeps a hostile tree from eating the
// stack and the file descriptors of DeleteFolder.
const int kMaxDeleteDepth = 1024;

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool IsHidden(const char* name)
{
    return name[0] == '.';
}

// The type of an entry without following a link; DT_UNKNOWN when it cannot
// be found out.
unsigned char EntryType(int dirFd, const dirent* entry, struct stat* st, bool* statDone)
{
    *statDone = false;
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_REG)
        return entry->d_type;
    if (::fstatat(dirFd, entry->d_name, st, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    *statDone = true;
    if (S_ISREG(st->st_mode))
        return DT_REG;
    if (S_ISDIR(st->st_mode))
        return DT_DIR;
    return DT_UNKNOWN;
}

// Removes the entries below the open folder dirFd, which it closes.
void RemoveEntries(int dirFd, int depth)
{
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    std::vector<std::string> folders;
    std::vector<std::string> others;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsDotOrDotDot(entry->d_name))
            continue;
        struct stat st;
        bool statDone = false;
        if (EntryType(dirFd, entry, &st, &statDone) == DT_DIR && !IsHidden(entry->d_name))
            folders.emplace_back(entry->d_name);
        else
            others.emplace_back(entry->d_name);
    }
    // A hidden folder is not emptied; unlinking it fails and it stays.
    for (const std::string& name : others)
        ::unlinkat(dirFd, name.c_str(), 0);
    for (const std::string& name : folders) {
        if (depth < kMaxDeleteDepth) {
            const int childFd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd >= 0)
                RemoveEntries(childFd, depth + 1);
        }
        ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    }
    ::closedir(dir);
}

} // namespace

quint64 CFileConsole::GetFolderSize(const char* dir)
{
    if (!dir || !*dir)
        return 0;
    const int dirFd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    DIR* stream = ::fdopendir(dirFd);
    if (!stream) {
        ::close(dirFd);
        return 0;
    }

    // Subfolders are measured after this folder is closed, so a deep tree
    // holds one descriptor at a time.
    quint64 total = 0;
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(stream)) {
        if (IsDotOrDotDot(entry->d_name))
            continue;
        struct stat st;
        bool statDone = false;
        const unsigned char type = EntryType(dirFd, entry, &st, &statDone);
        if (type == DT_REG && statDone)
            total += static_cast<quint64>(st.st_size);
        else if (type == DT_DIR && !IsHidden(entry->d_name))
            folders.emplace_back(entry->d_name);
    }
    ::closedir(stream);

    std::string path(dir);
    if (path.back() != '/')
        path += '/';
    const std::size_t prefix = path.size();
    for (const std::string& name : folders) {
        path.resize(prefix);
        path += name;
        total += GetFolderSize(path.c_str());
    }
    return total;
}

void CFileConsole::DeleteFolder(const char* dir)
{
    if (!dir || !*dir)
        return;
    const int dirFd = ::open(dir, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd >= 0)
        RemoveEntries(dirFd, 0);
    std::remove(dir);
}

} // namespace CONSOLE
