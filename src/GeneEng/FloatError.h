// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace GeneEng {

// A floating-point fault of the model arithmetic. It ends the command under
// way; its message is shown to the user as it stands.
class FloatError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, Invalid, Overflow };

    explicit FloatError(Kind kind) : std::runtime_error(messageFor(kind)), m_kind(kind) {}

    Kind kind() const noexcept { return m_kind; }

    static const char *messageFor(Kind kind) noexcept
    {
        switch (kind) {
        case Kind::DivisionByZero: return "Floating point division by zero";
        case Kind::Invalid: return "Invalid floating point operation";
        case Kind::Overflow: return "Floating point overflow";
        }
        return "Invalid floating point operation";
    }

private:
    Kind m_kind;
};

} // namespace GeneEng
