// The parts of the studies layer still being written; each throws until it is.
#include <stdexcept>

#include "StudyFile.h"

namespace Studies {

namespace {
[[noreturn]] void NotYetBuilt() { throw std::logic_error("not yet built"); }
} // namespace

TSweepResult RunSweep(const TSweepSettings &, const TStudyControl &) { NotYetBuilt(); }
TSensitivityResult RunSensitivity(const TSensitivitySettings &, const TStudyControl &) { NotYetBuilt(); }
TGroupsResult RunGroupsNeeded(const TGroupsSettings &, const TStudyControl &) { NotYetBuilt(); }

} // namespace Studies
