// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string_view>
#include <streambuf>
#include <string>

namespace Batch {

// A stream buffer that writes into a file descriptor and keeps the errno
// value of the first write that failed, so that a full disk or a closed
// standard output is reported instead of ending in a truncated report.
class TDescriptorOutput : public std::streambuf {
public:
    // error: a failure known before the first write, such as EBADF for a
    // descriptor that was closed.
    explicit TDescriptorOutput(int fd, int error = 0);
    TDescriptorOutput(const TDescriptorOutput &) = delete;
    TDescriptorOutput &operator=(const TDescriptorOutput &) = delete;

    // 0, or the errno value of the first failure.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WriteOut();

    int m_fd;
    int m_error = 0;
    std::array<char, 65536> m_buffer;
};

// Opens standard input, output and error that are closed on /dev/null, so
// that no file the program opens takes their place and receives what was
// meant for them; tells whether standard output was among them.
bool ReopenClosedStandardFiles();

// The message, without the program's name, for output that failed.
std::string StandardOutputMessage(int error);

// What a command-line program's main() does around its work: standard files
// that were closed are opened on /dev/null, work writes its standard output
// into `out`, and output that failed is reported after "PROGRAM: " with
// status 1; otherwise work's status.
int RunWithStandardOutput(std::string_view program, const std::function<int(std::ostream &out)> &work);

} // namespace Batch
