/*
 * Replaces a file by writing a temporary one next to it and renaming that over the target. The
 * order is fixed: resolve the name, check the target, create, write, sync, close, rename. Once the
 * temporary file exists, each failing step goes through Discard.
 */
#include "SaveFileSafely.h"

#include <cerrno>
#include <unistd.h>

#include "DocumentKind.h"
#include "FileError.h"

namespace Ecoform {

namespace {

constexpr int MaxNameAttempts = 100;

std::string TemporaryName(const std::string &target, int attempt)
{
    // The name stays in the target's folder because a rename cannot cross file systems. For
    // "/data/run.x", process 42 and attempt 0 it is "/data/.run.x.42-0.tmp".
    const std::string_view name = NamePartOf(target);
    const std::string folder = target.substr(0, target.size() - name.size());
    return folder + "." + std::string(name) + "." + std::to_string(::getpid()) + "-"
           + std::to_string(attempt) + ".tmp";
}

[[noreturn]] void Discard(TFileSystem &fileSystem, const std::string &temporary, int error)
{
    // The result of Remove is ignored, so the caller learns of the failure that came first.
    fileSystem.Remove(temporary);
    throw FileError::FromErrno(error);
}

} // namespace

void SaveFileSafely(TFileSystem &fileSystem, const std::string &name, std::string_view contents)
{
    const std::string target = fileSystem.Resolve(name);
    if (const int error = fileSystem.CheckReplaceable(target))
        throw FileError::FromErrno(error);

    std::string temporary;
    TFileSystem::Handle handle = -1;
    // Starting at EEXIST lets the loop run. Only a name already taken leads to another attempt;
    // after 100 of them EEXIST itself is thrown.
    int error = EEXIST;
    for (int attempt = 0; error == EEXIST && attempt < MaxNameAttempts; ++attempt) {
        temporary = TemporaryName(target, attempt);
        error = fileSystem.CreateNew(temporary, target, handle);
    }
    if (error)
        throw FileError::FromErrno(error);

    error = fileSystem.Write(handle, contents.data(), contents.size());
    if (!error)
        error = fileSystem.Sync(handle);
    if (error) {
        fileSystem.Close(handle);
        Discard(fileSystem, temporary, error);
    }
    // The rename runs only if the close succeeded. The handle is given up by then, so Discard just
    // removes the file.
    if ((error = fileSystem.Close(handle)) || (error = fileSystem.Rename(temporary, target)))
        Discard(fileSystem, temporary, error);
}

} // namespace Ecoform
