/*
 * Builds the exception for a failed chart property: its message holds the property's number, and
 * the detail text is kept separately.
 */
#include "ChartControl.h"

namespace Ecoform {

namespace {
std::string MessageFor(ChartProperty property)
{
    return "Error setting property at index #" + std::to_string(static_cast<int>(property));
}
} // namespace

ChartPropertyError::ChartPropertyError(ChartProperty property, std::string detail)
    : std::runtime_error(MessageFor(property)), m_index(static_cast<int>(property)), m_detail(std::move(detail))
{
}

} // namespace Ecoform
