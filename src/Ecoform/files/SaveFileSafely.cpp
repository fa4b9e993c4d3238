// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/SaveFileSafely.h"

#include <cerrno>
#include <charconv>
#include <utility>
#include <unistd.h>

#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/files/FileError.h"

namespace Ecoform {

namespace {

constexpr int MaxNameAttempts = 100;
constexpr std::size_t LongestName = 255;
constexpr std::string_view TemporaryEnd = ".tmp";
// "PID-ATTEMPT.tmp" with the longest pid and attempt there may be.
constexpr std::size_t LongestSuffix = 10 + 1 + 2 + TemporaryEnd.size();

std::string_view FolderOf(const std::string &target)
{
    return std::string_view(target).substr(0, target.size() - NamePartOf(target).size());
}

// At most size bytes of name, not ending inside a UTF-8 character.
std::string_view Cut(std::string_view name, std::size_t size)
{
    if (name.size() <= size)
        return name;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    return name.substr(0, size);
}

// The part of a temporary name before its pid: "." and the name part, cut
// to leave room for the longest suffix, and ".".
std::string TemporaryStart(const std::string &target)
{
    std::string start(1, '.');
    start.append(Cut(NamePartOf(target), LongestName - 2 - LongestSuffix));
    start.push_back('.');
    return start;
}

// The pid of a temporary name of target's (0 when it is none), read from
// "PID-ATTEMPT.tmp" after the start that every temporary name of target has.
long TemporaryPid(std::string_view name, std::string_view start)
{
    if (name.substr(0, start.size()) != start || name.size() < start.size() + TemporaryEnd.size()
        || name.substr(name.size() - TemporaryEnd.size()) != TemporaryEnd)
        return 0;
    const std::string_view rest = name.substr(start.size(), name.size() - start.size() - TemporaryEnd.size());
    long pid = 0;
    int attempt = 0;
    const char *end = rest.data() + rest.size();
    const auto [dash, pidError] = std::from_chars(rest.data(), end, pid);
    if (pidError != std::errc() || dash == end || *dash != '-')
        return 0;
    const auto [stop, attemptError] = std::from_chars(dash + 1, end, attempt);
    return attemptError == std::errc() && stop == end ? pid : 0;
}

// A save that was killed half-way left its temporary file; it is removed
// once it is certain that nobody will finish it.
void RemoveAbandonedFiles(TFileSystem &fileSystem, const std::string &target)
{
    const std::string folder(FolderOf(target));
    const std::string start = TemporaryStart(target);
    const long ownPid = ::getpid();
    for (const std::string &name : fileSystem.Names(folder)) {
        const long pid = TemporaryPid(name, start);
        if (pid > 0 && pid != ownPid && fileSystem.IsAbandoned(folder + name, pid))
            fileSystem.Remove(folder + name);
    }
}

[[noreturn]] void Discard(TFileSystem &fileSystem, const std::string &temporary, int error)
{
    if (!temporary.empty())
        fileSystem.Remove(temporary);
    throw FileError::FromErrno(error);
}

void WriteInto(TFileSystem &fileSystem, const std::string &target, std::string_view contents)
{
    TFileSystem::Handle handle = -1;
    int error = fileSystem.OpenToWrite(target, handle);
    if (error)
        throw FileError::FromErrno(error);
    error = fileSystem.Write(handle, contents.data(), contents.size());
    const int closeError = fileSystem.Close(handle);
    if (error || (error = closeError))
        throw FileError::FromErrno(error);
}

// The first free temporary name beside target, given to the new file by
// name (a named file is created there, an unnamed one linked there).
template <typename TGiveName>
int FirstFreeName(const std::string &target, std::string &temporary, TGiveName giveName)
{
    int error = EEXIST;
    for (int attempt = 0; error == EEXIST && attempt < MaxNameAttempts; ++attempt) {
        temporary = TemporaryName(target, ::getpid(), attempt);
        error = giveName(temporary);
    }
    if (error)
        temporary.clear();
    return error;
}

} // namespace

std::string TemporaryName(const std::string &target, long pid, int attempt)
{
    std::string name(FolderOf(target));
    name.append(TemporaryStart(target)).append(std::to_string(pid)).append(1, '-');
    name.append(std::to_string(attempt)).append(TemporaryEnd);
    return name;
}

void SaveFileSafely(TFileSystem &fileSystem, const std::string &name, std::string_view contents)
{
    TPendingSave(fileSystem, name, contents).Commit();
}

TPendingSave::TPendingSave(TFileSystem &fileSystem, const std::string &name, std::string_view contents)
    : m_fileSystem(fileSystem)
{
    // A special file is opened by the name given, so that the system follows
    // the links to it, also those that name no file such as /dev/stdout of
    // a pipe ("pipe:[1234]").
    if (fileSystem.IsSpecialFile(name)) {
        WriteInto(fileSystem, name, contents);
        return;
    }
    if (const int error = fileSystem.Resolve(name, m_target))
        throw FileError::FromErrno(error);
    if (const int error = fileSystem.CheckReplaceable(m_target))
        throw FileError::FromErrno(error);
    RemoveAbandonedFiles(fileSystem, m_target);

    std::string temporary;
    TFileSystem::Handle handle = -1;
    int error = fileSystem.CreateUnnamed(std::string(FolderOf(m_target)), m_target, handle);
    const bool unnamed = error == 0;
    if (error == EOPNOTSUPP)
        error = FirstFreeName(m_target, temporary, [&](const std::string &candidate) {
            return fileSystem.CreateNew(candidate, m_target, handle);
        });
    if (error)
        throw FileError::FromErrno(error);

    error = fileSystem.Write(handle, contents.data(), contents.size());
    if (!error)
        error = fileSystem.Sync(handle);
    if (!error && unnamed)
        error = FirstFreeName(m_target, temporary,
                              [&](const std::string &candidate) { return fileSystem.Link(handle, candidate); });
    if (error) {
        fileSystem.Close(handle);
        Discard(fileSystem, temporary, error);
    }
    if ((error = fileSystem.Close(handle)))
        Discard(fileSystem, temporary, error);
    m_temporary = std::move(temporary);
}

TPendingSave::TPendingSave(TPendingSave &&other) noexcept
    : m_fileSystem(other.m_fileSystem), m_target(std::move(other.m_target)),
      m_temporary(std::exchange(other.m_temporary, {}))
{
}

TPendingSave::~TPendingSave()
{
    if (!m_temporary.empty())
        m_fileSystem.Remove(m_temporary);
}

void TPendingSave::Commit()
{
    if (m_temporary.empty())
        return;
    if (const int error = m_fileSystem.Rename(m_temporary, m_target))
        Discard(m_fileSystem, std::exchange(m_temporary, {}), error);
    m_temporary.clear();
}

} // namespace Ecoform
