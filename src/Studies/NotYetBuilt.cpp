// The parts of the studies layer still being written; each throws until it is.
#include <stdexcept>

#include "StudyFile.h"

namespace Studies {

namespace {
[[noreturn]] void NotYetBuilt() { throw std::logic_error("not yet built"); }
} // namespace

std::string_view SeriesName(TSeries) { NotYetBuilt(); }
std::variant<TSweepAxis, std::string> ParseSweepAxis(std::string_view) { NotYetBuilt(); }
std::size_t SweepPointCount(const TSweepSettings &) { NotYetBuilt(); }
TSweepResult RunSweep(const TSweepSettings &, const TStudyControl &) { NotYetBuilt(); }
std::string_view ElasticityKindName(TElasticityKind) { NotYetBuilt(); }
TSensitivityResult RunSensitivity(const TSensitivitySettings &, const TStudyControl &) { NotYetBuilt(); }
TGroupsResult RunGroupsNeeded(const TGroupsSettings &, const TStudyControl &) { NotYetBuilt(); }
void WriteReplicates(std::ostream &, const TReplicatesResult &) { NotYetBuilt(); }
void WriteReplicateRuns(std::ostream &, const TReplicatesResult &) { NotYetBuilt(); }
void WriteSweep(std::ostream &, const TSweepResult &) { NotYetBuilt(); }
void WriteSensitivity(std::ostream &, const TSensitivityResult &) { NotYetBuilt(); }
void WriteGroups(std::ostream &, const TGroupsResult &) { NotYetBuilt(); }
void WriteGroupsCurve(std::ostream &, const TGroupsResult &) { NotYetBuilt(); }
TStudyFile ReadStudyFile(std::string_view) { NotYetBuilt(); }
std::string MergeSweepShards(const std::vector<std::string> &) { NotYetBuilt(); }

} // namespace Studies
