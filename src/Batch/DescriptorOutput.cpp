// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescriptorOutput.h"

#include <cerrno>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Ecoform/files/FileError.h"

namespace Batch {

// A nonzero error given here counts as a write that has already failed: nothing is ever written to
// fd, and each flush reports failure.
TDescriptorOutput::TDescriptorOutput(int fd, int error)
    : m_fd(fd), m_error(error)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

// Repeats write until the buffer is out, as one call may take only part: if 60 of 100 bytes go,
// the next call starts at byte 60 with 40 left. EINTR is retried; any other error is kept and ends
// the loop. The buffer is emptied either way, so after an error its text is dropped.
bool TDescriptorOutput::WriteOut()
{
    const char *data = pbase();
    std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    while (size > 0 && m_error == 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno != EINTR)
                m_error = errno;
            continue;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

// Called when the buffer is full: WriteOut makes room, then c is stored as the first new
// character. For eof there is nothing to store, and not_eof turns it into a value that means
// success.
TDescriptorOutput::int_type TDescriptorOutput::overflow(int_type c)
{
    if (!WriteOut())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int TDescriptorOutput::sync()
{
    return WriteOut() ? 0 : -1;
}

// Fills closed standard descriptors with /dev/null, since a file opened later would otherwise get
// number 0, 1 or 2 and take in the program's messages or output. The result tells whether standard
// output was closed, which can no longer be seen afterwards.
bool ReopenClosedStandardFiles()
{
    bool outputClosed = false;
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        outputClosed = outputClosed || fd == STDOUT_FILENO;
        // The lowest free descriptor is this one, the lower ones being open.
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
    return outputClosed;
}

std::string StandardOutputMessage(int error)
{
    if (error == EBADF)
        return "standard output is closed";
    return "standard output: " + Ecoform::MessageForErrno(error);
}

int RunWithStandardOutput(std::string_view program, const std::function<int(std::ostream &out)> &work)
{
    const bool outputClosed = ReopenClosedStandardFiles();
    // Descriptor 1 may now be /dev/null, where writes succeed, so EBADF is passed in to have the
    // lost output still reported.
    TDescriptorOutput output(STDOUT_FILENO, outputClosed ? EBADF : 0);
    std::ostream out(&output);
    const int status = work(out);
    // Short output may still sit in the buffer, so its write error appears only after this flush.
    // Such an error replaces the status of work with 1.
    out.flush();
    if (output.Error() != 0) {
        std::cerr << program << ": " << StandardOutputMessage(output.Error()) << '\n';
        return 1;
    }
    return status;
}

} // namespace Batch
