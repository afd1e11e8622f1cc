/*
 * Ends processes by looking them up under /proc and sending SIGKILL. Both public methods go
 * through EndProcess: KillProcess passes a number and no name, while KillProcessByName walks the
 * numeric entries of /proc and passes each with the wanted name. EndProcess takes a handle on the
 * process first, then checks owner and name from fresh /proc reads, then signals. Nothing is kept
 * between calls.
 */
#include "CProcessConsole.h"

#include <QString>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace CONSOLE {

namespace {

// The kernel keeps at most 15 bytes of a process name in comm; a name of
// that length may be a cut-off longer one.
const std::size_t kCommLength = 15;

std::string ProcFile(pid_t pid, const char* name)
{
    return "/proc/" + std::to_string(pid) + "/" + name;
}

// Makes a single read, so text past 4096 bytes is dropped. An empty file counts as success and
// gives empty text.
bool ReadSmallFile(const std::string& path, std::string* text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n < 0)
        return false;
    text->assign(buffer, static_cast<std::size_t>(n));
    return true;
}

// Callers pass the field with a leading newline so that it matches only at the start of a line:
// "\nTgid:" before a tab and 812 gives 812. A missing field gives 0 with found set to false.
unsigned long StatusField(const std::string& status, const char* field, bool* found)
{
    const std::size_t at = status.find(field);
    unsigned long value = 0;
    *found = at != std::string::npos && std::sscanf(status.c_str() + at + std::strlen(field), "%lu", &value) == 1;
    return value;
}

// A whole process (not one thread of it), other than ours, whose real and
// effective user are both ours.
bool IsOtherProcessOfOurUser(pid_t pid)
{
    std::string status;
    if (!ReadSmallFile(ProcFile(pid, "status"), &status))
        return false;
    bool found = false;
    const unsigned long group = StatusField(status, "\nTgid:", &found);
    // A thread's number can be opened under /proc too, but its Tgid is that of its process: thread
    // 815 of process 812 reads 812 and is refused.
    if (!found || group != static_cast<unsigned long>(pid) || group == static_cast<unsigned long>(::getpid()))
        return false;
    const std::size_t at = status.find("\nUid:");
    unsigned long realUid = 0;
    unsigned long effectiveUid = 0;
    // The Uid line starts with the real and then the effective user; 5 is the length of "\nUid:".
    if (at == std::string::npos || std::sscanf(status.c_str() + at + 5, "%lu %lu", &realUid, &effectiveUid) != 2)
        return false;
    return realUid == ::getuid() && effectiveUid == ::getuid();
}

std::string ExecutableBaseName(pid_t pid)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(ProcFile(pid, "exe").c_str(), &target[0], target.size());
        if (n < 0)
            return std::string();
        // readlink neither ends the text with a zero nor reports a cut, so a completely filled
        // buffer is taken as cut off and tried again at twice the size, 256 then 512 and so on.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2);
    }
    // The kernel adds this suffix to the link once the executable has been unlinked, as after an
    // update of a running program. "/opt/app/tool (deleted)" must still give "tool".
    const char deleted[] = " (deleted)";
    const std::size_t deletedLength = sizeof deleted - 1;
    if (target.size() > deletedLength && target.compare(target.size() - deletedLength, deletedLength, deleted) == 0)
        target.resize(target.size() - deletedLength);
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

bool HasName(pid_t pid, const std::string& name)
{
    if (ExecutableBaseName(pid) == name)
        return true;
    // A script's executable is its interpreter; comm holds the script's name.
    std::string comm;
    // A wanted name of 15 bytes or more could equal the cut-off form of a longer one, so it is
    // matched by executable only.
    if (name.size() >= kCommLength || !ReadSmallFile(ProcFile(pid, "comm"), &comm))
        return false;
    if (!comm.empty() && comm.back() == '\n')
        comm.pop_back();
    return comm == name;
}

// Sends SIGKILL through a pidfd, so a process that ends between the checks
// and the signal cannot pass its number on to a stranger who then gets it.
bool EndProcess(DWORD pid, const std::string* name)
{
    // To kill, 0 means the caller's own process group, and a number above INT_MAX would turn
    // negative as pid_t and address a group as well.
    if (pid == 0 || pid > static_cast<DWORD>(INT_MAX))
        return false;
    const pid_t target = static_cast<pid_t>(pid);
    if (target == ::getpid())
        return false;

    // Opened before the checks, so that they and the signal concern the same process. ENOSYS means
    // the kernel has no such call, and the signal then goes by number; any other error, such as a
    // process already gone, ends the attempt.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, target, 0));
    if (pidfd < 0 && errno != ENOSYS)
        return false;
    bool ended = false;
    if (IsOtherProcessOfOurUser(target) && (!name || HasName(target, *name))) {
        if (pidfd >= 0)
            ended = ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
        else
            ended = ::kill(target, SIGKILL) == 0;
    }
    if (pidfd >= 0)
        ::close(pidfd);
    return ended;
}

} // namespace

void CProcessConsole::KillProcess(DWORD pid)
{
    EndProcess(pid, nullptr);
}

int CProcessConsole::KillProcessByName(const wchar_t* exeName)
{
    if (!exeName || !*exeName)
        return 0;
    // Converted to UTF-8 bytes, since names from /proc are compared byte for byte.
    const std::string name = QString::fromWCharArray(exeName).toStdString();

    DIR* proc = ::opendir("/proc");
    if (!proc)
        return 0;
    int ended = 0;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
        // Keeps only entries that are a number throughout: "812" passes, "self" does not. The
        // upper bound keeps the cast to DWORD from cutting a larger number down to another
        // process's.
        if (*end != '\0' || end == entry->d_name || pid > UINT32_MAX)
            continue;
        // Counts signals that were accepted; it does not wait for the processes to exit.
        if (EndProcess(static_cast<DWORD>(pid), &name))
            ++ended;
    }
    ::closedir(proc);
    return ended;
}

} // namespace CONSOLE
