// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/charts/ChartControl.h"

namespace Ecoform {

namespace {
// Builds the what() text from the property's number, so a rejected PointY reads "Error setting
// property at index #17", with any detail on a second line.
std::string MessageFor(ChartProperty property, const std::string &detail)
{
    std::string message = "Error setting property at index #" + std::to_string(static_cast<int>(property));
    if (!detail.empty())
        message += "\n" + detail;
    return message;
}
} // namespace

// The base class is initialised before the members, so the message is made while detail still
// holds its text.
ChartPropertyError::ChartPropertyError(ChartProperty property, std::string detail)
    : std::runtime_error(MessageFor(property, detail)), m_index(static_cast<int>(property)), m_detail(std::move(detail))
{
}

} // namespace Ecoform
