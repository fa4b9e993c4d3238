// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include <gtest/gtest.h>

#include "Ecoform/files/FileError.h"

namespace Ecoform {
namespace {

// Pins the exact texts shown for file errors: errno values go through MessageForErrno, while
// faults in a results table come from FileError's factory functions, which put the line number in
// front.
TEST(FileErrorTest, SystemErrorsHaveTheirKindsOfMessage)
{
    // Several errno values share one text. EIO and EBUSY have no text of their own, so their
    // messages carry the number, 5 and 16.
    const std::pair<int, const char *> cases[] = {
        {ENOENT, "File not found"},       {ENAMETOOLONG, "Invalid filename"},
        {EINVAL, "Invalid filename"},     {EISDIR, "Invalid filename"},
        {ENOTDIR, "Invalid filename"},    {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},  {EACCES, "File access denied"},
        {EPERM, "File access denied"},    {EROFS, "File access denied"},
        {ENOSPC, "Disk full"},            {EDQUOT, "Disk full"},
        {EIO, "I/O error 5"},             {EBUSY, "I/O error 16"},
    };
    for (const auto &[error, message] : cases)
        EXPECT_EQ(MessageForErrno(error), message) << error;
}

TEST(FileErrorTest, RowLimitsNameTheLine)
{
    // The two limits belong together: generations 0 to 250 inclusive make 251 rows.
    EXPECT_STREQ(FileError::TooManyRows(254).what(), "Line 254: a results table holds at most 251 rows");
    // 251 is the first value past the upper end, as -1 is below the lower one.
    EXPECT_STREQ(FileError::GenerationOutOfRange(18, 251).what(),
                 "Line 18: generation 251 lies outside 0 to 250");
    EXPECT_STREQ(FileError::GenerationOutOfRange(3, -1).what(), "Line 3: generation -1 lies outside 0 to 250");
}

} // namespace
} // namespace Ecoform
