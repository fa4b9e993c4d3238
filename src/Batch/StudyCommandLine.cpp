// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyCommandLine.h"

#include <limits>
#include <set>

#include "Ecoform/form/QuotedText.h"
#include "OptionReaders.h"
#include "Studies/Replicates.h"
#include "Studies/StudyControl.h"
#include "Studies/StudyOptionNames.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;
using Studies::MaxReplicates;
namespace OptionNames = Studies::OptionNames;

// Turns the arguments of the study program into a TStudyRequest, an answer to an information
// option such as --help, or a usage error, and builds the help page. One option table serves both:
// its rows hold the help text, the setter that stores a value in the request, and the set of
// commands that take the option. The parser picks the study from the first argument and fills in
// its default settings, then reads the operands bound to that command, and only then the options
// and files. Setters pass over a study they do not fit without complaint, so the check at the end
// must run to refuse such an option by name.
constexpr long long MostThreads = Studies::MostThreads;
// The largest M of --shard K/M. K is held to at most M, so both fit an int when the setter narrows
// them.
constexpr long long MostShards = 1000000;

using Studies::TStudyKind;

// The studies that take --replicates as an option. The replicates study is left out because its
// count is the operand N.
constexpr TKindSet RepeatedStudies = KindBit(TStudyKind::Sweep) | KindBit(TStudyKind::Sensitivity)
                                     | KindBit(TStudyKind::GroupsNeeded) | KindBit(TStudyKind::Uncertainty);
constexpr TKindSet Uncertainty = KindBit(TStudyKind::Uncertainty);
// The commands that run something. merge has no study, so an option marked with this set is
// refused there.
constexpr TKindSet AllStudies = KindBit(TStudyKind::Replicates) | RepeatedStudies;
// For an option that merge takes as well, as --out does.
constexpr TKindSet Every = AllStudies | MergeBit;

constexpr std::string_view MergeWord = "merge";

// "replicates, sweep, sensitivity, groups" and merge, joined by `last`.
std::string CommandList(std::string_view last)
{
    // Each word is added with ", " behind it and the last two characters are cut off again. With
    // the words a and b and `last` "or", the list grows to "a, b, " and the result is "a, b or
    // merge".
    std::string list;
    for (const Studies::TStudyKindRow &kind : Studies::StudyKinds())
        list.append(kind.word).append(", ");
    return list.substr(0, list.size() - 2) + " " + std::string(last) + " " + std::string(MergeWord);
}

// A std::string, so that adding a literal to it makes the example command lines. It is set up
// during static initialisation, so StudyOptions and StudyHelpPage must not be called from the
// static initialiser of another source file, which may run earlier.
const std::string Program(Studies::FileFormat::Program);

// Where the drawn parameter sets of an uncertainty study go: its own
// settings, or those of groups needed over drawn sets.
Studies::TUncertaintySettings *DrawsOf(TStudyRequest &request)
{
    // The pointer returned leads into the request itself: it holds only as long as request.study
    // keeps the same settings.
    if (auto *settings = request.As<Studies::TUncertaintySettings>())
        return settings;
    if (auto *settings = request.As<Studies::TGroupsSettings>()) {
        // Asking is enough to turn a groups study into one over drawn sets, because the settings
        // are created here when absent. Later calls find the same object, so --draws 200 followed
        // by --seed 42 fills in one set of settings instead of starting afresh.
        if (!settings->draws)
            settings->draws.emplace();
        return &*settings->draws;
    }
    // The other studies, and merge, draw nothing. Callers test for null and store nothing;
    // TParser::Check then refuses the option.
    return nullptr;
}

} // namespace

// The parser reads, looks up and checks options through this table and the help page prints it, so
// a row added here reaches both at once.
const TOptionTable<TStudyRequest> &StudyOptions()
{
    using R = TStudyRequest;
    // Built at the first call and kept until the program ends, so the reference returned stays
    // good. The language makes this first building happen once even if several threads call
    // together.
    static const TOptionTable<R> table = [] {
        std::vector<TOptionRow<R>> rows = FormChangeRows<R>(Program + " replicates 1000", AllStudies);
        // A row gives the help entry, the words for the values accepted (empty for an option
        // without a value), the setter and the commands that take it. A setter returns nullopt
        // when the value is well formed, even if the current study has no place for it, and a
        // refusal otherwise.
        const std::vector<TOptionRow<R>> own{
            {{{"--threads T"},
              "run on T worker threads (default: one per core); the figures do not depend on it",
              {Program + " replicates 10000 --threads 4 stochastic.BAS"}},
             WholeNumberRange(1, MostThreads),
             WholeNumberInto(&R::threads, 1, MostThreads),
             AllStudies},
            {{{"--memory SIZE"},
              "use at most about SIZE of memory (bytes, or with K, M, G or T for powers of 1024); by default what "
              "the machine, its memory cgroup and the process's resource limits allow. Less memory makes a large "
              "replicates study run its replicates again; the figures do not depend on it",
              {Program + " replicates 1000000 --memory 2G stochastic.BAS"}},
             "a size of 1M or more, such as 512M or 2G",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // An empty result stands for both a malformed size and one out of bounds, so the
                 // two get the same refusal.
                 const std::optional<std::size_t> bytes = ByteSize(value.text);
                 if (!bytes)
                     return value.Refused();
                 request.memory = *bytes;
                 return std::nullopt;
             },
             AllStudies},
            OutputRow<R>({{"--out FILE"},
                          "write the table into FILE instead of standard output; it appears complete or not at all, "
                          "and a study that fails or is interrupted leaves no file",
                          {Program + " sensitivity --out sensitivity.tsv run.BAS"},
                          {{}, true, {}}},
                         &R::out, Every),
            {{{"--progress"},
              "show how many runs or points are done on standard error: on a terminal one line rewritten in "
              "place, in a file or a pipe a line at each tenth of the study",
              {Program + " replicates 100000 --progress"}},
             {},
             [](R &request, const TOptionValue &) -> TOptionRefusal {
                 request.progress = true;
                 return std::nullopt;
             },
             AllStudies},
            OutputRow<R>({{"--per-replicate FILE"},
                          "(replicates) also write one row per replicate: replicate, generations, converged, "
                          "stopped_early, message, NeI, Net, Nea, status",
                          {Program + " replicates 1000 --per-replicate runs.tsv stochastic.BAS"},
                          {{}, true, {}}},
                         &R::perReplicate, KindBit(TStudyKind::Replicates)),
            OutputRow<R>({{"--summary-out FILE"},
                          "(replicates, uncertainty) also write the summaries as a table: the mean, median, q2.5 "
                          "and q97.5 of NeI, Net and Nea over the replicates, and each over N (replicates), or of "
                          "NeI, Net, Nea, Fis and Fst over the runs, with the share below each target (uncertainty)",
                          {Program + " replicates 1000 --summary-out summary.tsv stochastic.BAS"},
                          {{}, true, {}}},
                         &R::summaryOut, KindBit(TStudyKind::Replicates) | Uncertainty),
            {{{OptionForm(OptionNames::Replicates, "R")},
              "(sweep, sensitivity, groups, uncertainty) run R replicates at each point or of each drawn set, each "
              "from the fixed start of the random sequence (default 1); a sweep then gives the mean, median, q2.5 "
              "and q97.5 of each summary, sensitivity the elasticities of the mean summary, groups the median, "
              "uncertainty a row for each run",
              {Program + " sweep s=5:50:5 --replicates 100 stochastic.BAS"}},
             WholeNumberRange(1, MaxReplicates),
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // The visit below is compiled for each settings type the study can hold, the
                 // replicates one included although the test before it keeps that one out at run
                 // time. A new settings type therefore needs a `replicates` member to compile. The
                 // test of request.study comes first because merge leaves it empty, and an empty
                 // optional must not be dereferenced.
                 const auto replicates = WholeNumber(value.text, 1, MaxReplicates);
                 if (!replicates)
                     return value.Refused();
                 // Replicates takes its count as N; the check refuses the option there.
                 if (request.study && !request.As<Studies::TReplicatesSettings>())
                     std::visit([&](auto &settings) { settings.replicates = static_cast<int>(*replicates); },
                                *request.study);
                 return std::nullopt;
             },
             RepeatedStudies},
            {{{OptionForm(OptionNames::Shard, "K/M")},
              "(sweep, uncertainty) run only the points, or the draws, whose number i, counted from 0, has "
              "i mod M = K - 1; merge puts the M files back together",
              {Program + " sweep s=1:100:1 n=1:10:0.5 --shard 3/8 --out part3.tsv"}},
             "K/M, shard K of M (1 <= K <= M)",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 const std::string_view text = value.text;
                 // For "3/8" the slash is at 1, M is read from "8" and K from "3". Text without a
                 // slash is refused before any number is read.
                 const auto slash = text.find('/');
                 if (slash == std::string::npos)
                     return value.Refused();
                 // M has to be read before K, since it is the upper bound for K: 8/8 is taken and
                 // 9/8 is refused.
                 const auto shards = WholeNumber(text.substr(slash + 1), 1, MostShards);
                 const auto shard = shards ? WholeNumber(text.substr(0, slash), 1, *shards) : std::nullopt;
                 if (!shard)
                     return value.Refused();
                 // K is kept as typed, counted from 1, while points are counted from 0. Shard 3/8
                 // thus stands for the points with i mod 8 = 2, which are 2, 10, 18 and so on.
                 const Studies::TShard taken{static_cast<int>(*shard), static_cast<int>(*shards)};
                 // The request holds one study at a time, so at most one of these two tests
                 // succeeds.
                 if (auto *settings = request.As<Studies::TSweepSettings>())
                     settings->shard = taken;
                 if (auto *settings = request.As<Studies::TUncertaintySettings>())
                     settings->shard = taken;
                 return std::nullopt;
             },
             KindBit(TStudyKind::Sweep) | Uncertainty},
            {{{OptionForm(OptionNames::Step, "H")},
              "(sensitivity) the relative step: each base value x is typed as x (1 - H) and x (1 + H); default 0.05",
              {Program + " sensitivity --step 0.1"}},
             "H, a number between 0 and 1",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 const auto step = Number(value.text);
                 // Both ends are left out. A step of 0 would put x (1 - H) and x (1 + H) on the
                 // same value, and a step of 1 would bring the lower one to 0. With H = 0.05 a
                 // base value of 20 is typed as 19 and 21.
                 if (!step || *step <= 0 || *step >= 1)
                     return value.Refused();
                 if (auto *settings = request.As<Studies::TSensitivitySettings>())
                     settings->step = *step;
                 return std::nullopt;
             },
             KindBit(TStudyKind::Sensitivity)},
            {{{OptionForm(OptionNames::Summary, "NeI|Net|Nea")},
              "(groups) the summary that must reach TARGET (default NeI)",
              {Program + " groups 50 --summary Nea"},
              {{"NeI", "Net", "Nea"}}},
             "NeI, Net or Nea",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // The name must match exactly, capitals included: "Nea" is taken, "nea" is
                 // refused.
                 for (const Studies::TNe ne : Studies::AllNe)
                     if (Studies::NeName(ne) == value.text) {
                         if (auto *settings = request.As<Studies::TGroupsSettings>())
                             settings->summary = ne;
                         // A known name ends the search here whatever the study is, so reaching
                         // the end of the loop means that no name matched.
                         return std::nullopt;
                     }
                 return value.Refused();
             },
             KindBit(TStudyKind::GroupsNeeded)},
            {{{OptionForm(OptionNames::Target, "NE")},
              "(replicates, sweep, uncertainty) also give the share of the replicates, or of the runs, whose "
              "summary lies below NE, for NeI, Net and Nea: as # lines and, with its 95 % Wilson interval, columns "
              "below_NE, below_NE_low and below_NE_high of the --summary-out table (replicates, uncertainty), or "
              "columns NeI_below_NE, Net_below_NE and Nea_below_NE at each point (sweep); may be given more than "
              "once; an uncertainty study's targets are 50 and 500 unless given",
              {Program + " replicates 1000 --target 50 --target 500 --summary-out summary.tsv stochastic.BAS"}},
             "an effective size, a number",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // Any number that can be read is a target here, with no lower bound, unlike the
                 // TARGET operand of groups, which must lie above 0.
                 const auto target = Number(value.text);
                 if (!target)
                     return value.Refused();
                 // Targets are appended in the order typed, and repeats are kept.
                 if (auto *settings = request.As<Studies::TReplicatesSettings>())
                     settings->targets.push_back(*target);
                 if (auto *settings = request.As<Studies::TSweepSettings>())
                     settings->targets.push_back(*target);
                 if (auto *settings = request.As<Studies::TUncertaintySettings>()) {
                     // The uncertainty study starts with default targets, and the first --target
                     // throws them out. From 50 and 500, "--target 30 --target 60" first leaves 30
                     // alone and then 30 and 60. Without this flag each later option would wipe
                     // out the one before it.
                     if (!request.targetsGiven)
                         settings->targets.clear();
                     settings->targets.push_back(*target);
                 }
                 // Set only after the test above. Set earlier, it would keep the defaults in the
                 // list beside the targets typed.
                 request.targetsGiven = true;
                 return std::nullopt;
             },
             KindBit(TStudyKind::Replicates) | KindBit(TStudyKind::Sweep) | Uncertainty},
            {{{OptionForm(OptionNames::Assurance, "A")},
              "(groups) the target must be reached by at least a share A (between 0 and 1) of the R replicates "
              "(with --vary or --records-resamples, of the runs of all drawn sets) rather than by their median: "
              "the groups needed to be that sure",
              {Program + " groups 50 --replicates 101 --assurance 0.9 stochastic.BAS"}},
             "A, a share between 0 and 1",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 const auto assurance = Number(value.text);
                 // Shares of exactly 0 and exactly 1 are refused: the bounds are exclusive, as the
                 // words for the value say.
                 if (!assurance || *assurance <= 0 || *assurance >= 1)
                     return value.Refused();
                 if (auto *settings = request.As<Studies::TGroupsSettings>())
                     settings->assurance = *assurance;
                 return std::nullopt;
             },
             KindBit(TStudyKind::GroupsNeeded)},
            {{{OptionForm(OptionNames::SummaryFrom, "G")},
              "summarise a run that does not reach equilibrium by the harmonic means over generations G to its "
              "last (3 to 250; default 3, as the report), leaving out the first generations, in which the model "
              "has not yet settled; a run at equilibrium keeps its final values",
              {Program + " replicates 1000 --summary-from 50 stochastic.BAS"}},
             WholeNumberRange(Studies::ReportSummaryFrom, GeneEng::MaxGeneration),
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // The lower bound is also the first generation the report uses, so the smallest
                 // value allowed asks for the report's own summary.
                 const auto from = WholeNumber(value.text, Studies::ReportSummaryFrom, GeneEng::MaxGeneration);
                 if (!from)
                     return value.Refused();
                 // Unlike --replicates, this applies to whichever study is held, so each settings
                 // type must have a `summaryFrom` member. The test keeps merge, which has no
                 // study, from dereferencing an empty optional.
                 if (request.study)
                     std::visit([&](auto &settings) { settings.summaryFrom = static_cast<int>(*from); }, *request.study);
                 return std::nullopt;
             },
             AllStudies},
            {{{OptionForm(OptionNames::Vary, "NAME=LAW")},
              "(uncertainty, groups) draw the base value NAME (s n m k vk p vp b vb dm df, or the edit's name) from LAW "
              "for each draw: normal(MEAN,SD), lognormal(MEAN,SD) with the mean and sd of the value itself, "
              "uniform(LOW,HIGH) or beta(MEAN,SD) for a dispersal rate; normal(SD) and the like take the "
              "document's value as the mean; may be given once for each base value",
              {Program + " uncertainty --vary 's=normal(20.83,3)' --vary 'df=beta(0.02,0.01)'"}},
             "NAME=LAW, such as n=normal(2.65,0.3)",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // The parser of laws returns either the value to vary or a message. The message
                 // is given the option's name in front, so the user sees which argument it is
                 // about.
                 auto varied = Studies::ParseVariedValue(value.text);
                 if (const auto *message = std::get_if<std::string>(&varied))
                     return std::string(value.option) + ": " + *message;
                 if (auto *settings = DrawsOf(request)) {
                     const Studies::TVariedValue &taken = std::get<Studies::TVariedValue>(varied);
                     // Laws are compared by the edit they act on, not by the name typed, so giving
                     // one value first by its symbol and then by its edit's name still counts as a
                     // second law. The search comes before the push, or a law would meet itself.
                     for (const Studies::TVariedValue &before : settings->varied)
                         if (before.edit == taken.edit)
                             return std::string(value.option) + " gives " + taken.name + " a second law";
                     settings->varied.push_back(taken);
                 }
                 return std::nullopt;
             },
             Uncertainty | KindBit(TStudyKind::GroupsNeeded)},
            {{{OptionForm(OptionNames::RecordsResamples, "FILE")},
              "(uncertainty, groups) draw the parameter sets from the bootstrap resamples that quillmere-records estimate "
              "--resamples wrote: draw d types the values of resample (d - 1) mod R, and any --vary law over them",
              {Program + " uncertainty --records-resamples resamples.tsv --draws 1000"},
              {{}, true, {"tsv"}}},
             "a FILE",
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // An empty name can be typed as "--records-resamples=". It is refused here
                 // because the name is only stored at this point and the file is not opened.
                 if (value.text.empty())
                     return value.Refused();
                 request.recordsResamples = value.text;
                 // Called for its effect alone, with the pointer ignored. In a groups study it
                 // creates the draw settings, so that --records-resamples without --vary, --draws
                 // or --seed still asks for drawn sets.
                 DrawsOf(request);
                 return std::nullopt;
             },
             Uncertainty | KindBit(TStudyKind::GroupsNeeded)},
            {{{OptionForm(OptionNames::Draws, "D")},
              "(uncertainty, groups) the number of parameter sets drawn (default 1000)",
              {Program + " uncertainty --vary 'n=normal(0.3)' --draws 10000"}},
             WholeNumberRange(1, Studies::MaxDraws),
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 const auto draws = WholeNumber(value.text, 1, Studies::MaxDraws);
                 if (!draws)
                     return value.Refused();
                 // For groups this creates the draw settings if no earlier option did, so --draws
                 // alone already asks for a study over drawn sets.
                 if (auto *settings = DrawsOf(request))
                     settings->draws = static_cast<int>(*draws);
                 return std::nullopt;
             },
             Uncertainty | KindBit(TStudyKind::GroupsNeeded)},
            {{{OptionForm(OptionNames::Seed, "X")},
              "(uncertainty, groups) the seed of the draws' own random numbers (default 1); the same seed and settings "
              "give the same file on any number of threads and shards",
              {Program + " uncertainty --vary 'n=normal(0.3)' --seed 42"}},
             WholeNumberRange(0, std::numeric_limits<long long>::max()),
             [](R &request, const TOptionValue &value) -> TOptionRefusal {
                 // The seed is read as a signed number, so the largest that can be typed is
                 // 9223372036854775807. It is never negative, and the conversion to the unsigned
                 // field leaves it unchanged.
                 const auto seed = WholeNumber(value.text, 0, std::numeric_limits<long long>::max());
                 if (!seed)
                     return value.Refused();
                 if (auto *settings = DrawsOf(request))
                     settings->seed = static_cast<std::uint64_t>(*seed);
                 return std::nullopt;
             },
             Uncertainty | KindBit(TStudyKind::GroupsNeeded)},
            OutputRow<R>({{"--correlations FILE"},
                          "(uncertainty) also write the partial rank correlation of each uncertain value with "
                          "each summary: summary, parameter, prcc, rank",
                          {Program + " uncertainty --vary 's=normal(3)' --vary 'n=normal(0.3)' --correlations "
                                     "prcc.tsv"},
                          {{}, true, {}}},
                         &R::correlations, Uncertainty),
            OutputRow<R>({{"--curve FILE"},
                          "(groups) also write every number of groups tried: groups, NeI, Net, Nea",
                          {Program + " groups 500 --curve curve.tsv"},
                          {{}, true, {}}},
                         &R::curve, KindBit(TStudyKind::GroupsNeeded)),
        };
        // Copied rather than moved, since `own` is const. The options that change the form come
        // first in the table, then the study's own, then the information options.
        rows.insert(rows.end(), own.begin(), own.end());
        for (auto &row : InformationRows<R>())
            rows.push_back(std::move(row));
        return TOptionTable<R>(std::move(rows));
    }();
    return table;
}

namespace {

// Reads one command line. The request and the list of used options build up in the members as it
// goes, so an object serves for a single call of Parse.
class TParser {
public:
    // Only a reference is kept: the arguments must outlive the parser.
    explicit TParser(const std::vector<std::string> &arguments) : m_arguments(arguments) {}

    TParsedStudyCommandLine Parse();

private:
    // Reads what must stand right behind the command and sets m_next to the first argument after
    // it.
    std::optional<TUsageError> LeadingOperands();
    // Takes the index by reference, because an option whose value is a separate argument, as in
    // "--threads 4", uses up two of them.
    std::optional<TUsageError> Option(std::size_t &at);
    std::optional<TUsageError> Operand(const std::string &argument);
    std::optional<TUsageError> Check() const;
    // The command as a bit to hold against an option row's set. An empty study means merge, here
    // and throughout the class.
    TKindSet Command() const { return m_request.study ? KindBit(Studies::KindOf(*m_request.study)) : MergeBit; }
    std::string_view CommandWord() const
    {
        return m_request.study ? Studies::KindRow(Studies::KindOf(*m_request.study)).word : MergeWord;
    }

    const std::vector<std::string> &m_arguments;
    // Its study stays empty for merge and is otherwise filled with that command's defaults before
    // any operand or option is read.
    TStudyRequest m_request;
    // The options given, by the name typed.
    std::set<std::string_view> m_used;
    // Where the general loop starts. It stays at 1 for sensitivity, uncertainty and merge, which
    // have no operand bound to the place behind the command.
    std::size_t m_next = 1;
};

// The steps depend on their order: information options, the command, its defaults, its leading
// operands, the rest, and last the check. The first error ends the parse.
TParsedStudyCommandLine TParser::Parse()
{
    // This pass comes before all other checks, so --help is answered without a command and even on
    // a line that is otherwise wrong. It looks at option values too: in "--out --help" the second
    // word is answered as a request for help.
    for (const std::string &argument : m_arguments) {
        // What follows -- is a file name, even if it is spelled like an information option.
        if (argument == "--")
            break;
        if (const auto information = StudyOptions().InformationOf(argument))
            return *information;
    }
    // Must come before the first argument is looked up below, as there is none in an empty list.
    if (m_arguments.empty())
        return TUsageError{"a command is needed: " + CommandList("or")};
    // Null both for merge, which is not a study, and for an unknown word; the comparison that
    // follows tells them apart.
    const Studies::TStudyKindRow *kind = Studies::KindNamed(m_arguments[0]);
    if (!kind && m_arguments[0] != MergeWord)
        return TUsageError{"unknown command " + QuotedText(m_arguments[0]) + "; the commands are " + CommandList("and")};
    // The defaults have to be in place before operands and options are read, since those write
    // into the settings held here.
    if (kind)
        m_request.study = kind->defaults();
    if (auto error = LeadingOperands())
        return *error;

    bool optionsEnded = false;
    // Option moves `at` onto the value it has used, and the increment then steps past it.
    for (std::size_t at = m_next; at < m_arguments.size(); ++at) {
        const std::string &argument = m_arguments[at];
        std::optional<TUsageError> error;
        // Once -- has been seen this test takes everything, so a second -- is a file name. The
        // first -- reaches the branch below because it looks like an option itself.
        if (optionsEnded || !LooksLikeOption(argument))
            error = Operand(argument);
        else if (argument == "--")
            optionsEnded = true;
        else
            error = Option(at);
        if (error)
            return *error;
    }
    // Run last, when the names of all the options given are known. A malformed value is therefore
    // reported before an option that does not belong to the command.
    if (auto error = Check())
        return *error;
    return m_request;
}

// The operands that come right after the command: N, TARGET, the swept edits.
std::optional<TUsageError> TParser::LeadingOperands()
{
    // Null when nothing follows the command or when an option does. "replicates --threads 4 1000"
    // is thus refused: N has to come directly after the command.
    const std::string *first = m_arguments.size() > 1 && !LooksLikeOption(m_arguments[1]) ? &m_arguments[1] : nullptr;
    // What stands where the operand should, even when it looks like an option.
    const std::string given = m_arguments.size() > 1 ? ", not " + QuotedText(m_arguments[1]) : "";
    if (!m_request.study)
        return std::nullopt;
    // Each kind has its case and there is no default, which lets a compiler warn when a new kind
    // is added to the enumeration.
    switch (Studies::KindOf(*m_request.study)) {
    case TStudyKind::Replicates: {
        const auto count = first ? WholeNumber(*first, 1, MaxReplicates) : std::nullopt;
        if (!count)
            return TUsageError{"replicates needs N, " + WholeNumberRange(1, MaxReplicates) + given};
        // As cannot give null here, because the case has just established the kind; the same holds
        // in the two cases below.
        m_request.As<Studies::TReplicatesSettings>()->replicates = static_cast<int>(*count);
        break;
    }
    case TStudyKind::GroupsNeeded: {
        // A missing operand and one that is not a number both leave this empty and share one
        // message.
        const auto target = first ? Number(*first) : std::nullopt;
        if (!target || *target <= 0)
            return TUsageError{"groups needs TARGET, the effective size to reach, a number above 0" + given};
        m_request.As<Studies::TGroupsSettings>()->target = *target;
        break;
    }
    case TStudyKind::Sweep: {
        if (!first)
            return TUsageError{"sweep needs NAME=FROM:TO:STEP or NAME=V1,V2,..."};
        std::vector<Studies::TSweepAxis> &axes = m_request.As<Studies::TSweepSettings>()->axes;
        // The first argument must be a sweep axis; the second may be another axis or already
        // something else. "sweep s=10:100:10 df=0.01,0.02 run.BAS" gives two axes and leaves
        // run.BAS to the main loop.
        for (std::size_t at = 1; at <= 2 && at < m_arguments.size(); ++at) {
            const std::string &assignment = m_arguments[at];
            const auto equals = assignment.find('=');
            // A second one must name an edit; anything else is the FILE.
            if (at == 2 && (LooksLikeOption(assignment) || equals == std::string::npos
                            || !Ecoform::EditNamedOrSymbol(std::string_view(assignment).substr(0, equals))))
                break;
            // After the test above, a second argument that names an edit is bound to be an axis:
            // bad values in it are an error and do not make it a file name.
            auto axis = Studies::ParseSweepAxis(assignment);
            if (const auto *message = std::get_if<std::string>(&axis))
                return TUsageError{*message};
            axes.push_back(std::move(std::get<Studies::TSweepAxis>(axis)));
        }
        // Compared by edit, so a symbol and the full name of the same edit are caught too.
        if (axes.size() == 2 && axes[0].edit == axes[1].edit)
            return TUsageError{"the two swept edits are the same edit"};
        // One for the command and one for each axis, so 2 or 3. The return is needed here, as
        // falling out of the switch would set m_next to 2 and have a second axis read again as an
        // operand.
        m_next = 1 + axes.size();
        return std::nullopt;
    }
    // Nothing is read, so m_next stays at 1 and an argument right behind the command is handled by
    // the main loop as an option or a file.
    case TStudyKind::Sensitivity:
    case TStudyKind::Uncertainty:
        return std::nullopt;
    }
    // Reached by replicates and groups, which have used up the command and exactly one operand.
    m_next = 2;
    return std::nullopt;
}

// merge collects any number of files, in the order typed; a study takes at most one FILE.
std::optional<TUsageError> TParser::Operand(const std::string &argument)
{
    if (!m_request.study) {
        m_request.shardFiles.push_back(argument);
        return std::nullopt;
    }
    // Catches a third axis, or one typed after an option, which would otherwise be taken for the
    // FILE and fail later with a less useful message. Only a name in front of '=' that is a known
    // edit counts; other names containing '=' pass as files.
    const auto equals = argument.find('=');
    if (m_request.As<Studies::TSweepSettings>() && equals != std::string::npos
        && Ecoform::EditNamedOrSymbol(std::string_view(argument).substr(0, equals)))
        return TUsageError{"a sweep has one or two swept edits, and " + QuotedText(argument) + " would be another"};
    if (m_request.file)
        return TUsageError{"more than one FILE: " + QuotedText(*m_request.file) + " and " + QuotedText(argument)};
    m_request.file = argument;
    return std::nullopt;
}

// Read both stores the value through the row's setter and reports the name typed, which is noted
// only if the value was accepted.
std::optional<TUsageError> TParser::Option(std::size_t &at)
{
    std::string_view typed;
    if (auto error = StudyOptions().Read(m_arguments, at, m_request, typed))
        return error;
    // Views are stored, not copies, so the text they point to must live as long as the parser.
    // Being a set, it holds an option given several times, such as --target, once.
    m_used.insert(typed);
    return std::nullopt;
}

// Makes up for the setters that stored nothing: "merge --threads 4" is read without complaint and
// refused here as not an option of merge.
std::optional<TUsageError> TParser::Check() const
{
    if (const auto option = StudyOptions().NotTaken(m_used, Command()))
        return TUsageError{std::string(*option) + " is not an option of " + std::string(CommandWord())};
    // A study can do without a FILE and run the defaults, but merge has nothing to work on without
    // at least one.
    if (!m_request.study && m_request.shardFiles.empty())
        return TUsageError{"merge needs the SHARD files of one sweep or uncertainty study"};
    return std::nullopt;
}

} // namespace

// The parser is a temporary that ends with this statement. The result is returned by value, so it
// does not depend on the parser.
TParsedStudyCommandLine ParseStudyCommandLine(const std::vector<std::string> &arguments)
{
    return TParser(arguments).Parse();
}

// The option section comes from the same table the parser uses, but the usage lines and the
// command texts are written out by hand. A new option has to be added to the usage line of each
// command that takes it, and figures in the prose do not follow the constants.
CommandHelp::THelpPage StudyHelpPage()
{
    const std::string documentOptions = "[FILE] [--set NAME=VALUE]... [--check BOX]... [--clear BOX]...";
    const std::string common = "[--summary-from G] [--threads T] [--memory SIZE] [--out FILE] [--progress]";
    // The beginnings a sweep operand can have, such as "s=" or "df=", handed over with the sweep
    // command's entry below.
    std::vector<std::string> assignments;
    // Goes through the edits by number, which relies on their values running from 0 to EditCount -
    // 1 without gaps.
    for (int edit = 0; edit < Ecoform::EditCount; ++edit) {
        const auto each = static_cast<Ecoform::TEdit>(edit);
        assignments.push_back(std::string(Ecoform::ControlName(each)) + "=");
        // Not every edit need have a symbol; without this test such an edit would add a bare "=".
        if (!Ecoform::EditSymbol(each).empty())
            assignments.push_back(std::string(Ecoform::EditSymbol(each)) + "=");
    }
    // The fields are filled by position, so the order of these parts must match that of THelpPage:
    // several neighbours are plain strings and a swap would still compile.
    return {
        Program,
        "replicates, sweeps, sensitivity, the groups a target effective size needs and the uncertainty of "
        "estimated values, for one breeding-group document",
        {"replicates N " + documentOptions + " [--target NE]... [--per-replicate FILE] [--summary-out FILE] " + common,
         "sweep NAME=VALUES [NAME=VALUES] " + documentOptions + " [--replicates R] [--target NE]... [--shard K/M] "
             + common,
         "sensitivity " + documentOptions + " [--step H] [--replicates R] " + common,
         "groups TARGET " + documentOptions + " [--summary NeI|Net|Nea] [--replicates R] [--assurance A] "
             "[--vary NAME=LAW]... [--records-resamples FILE] [--draws D] [--seed X] [--curve FILE] " + common,
         "uncertainty " + documentOptions + " [--vary NAME=LAW]... [--records-resamples FILE] [--draws D] "
             "[--seed X] [--replicates R] [--target NE]... [--shard K/M] [--summary-out FILE] "
             "[--correlations FILE] " + common,
         "merge SHARD... [--out FILE]", "--help | --version"},
        {"Runs many runs of one parameter set on all cores and describes them. The parameter set is the one a new "
         "document window would run: the defaults, then FILE if one is given (.BAS or .ECO), then the --set, "
         "--check and --clear options in the order given, each checked by the form as quillmere-run checks it. A "
         "base document that the form refuses, or for which Run would be disabled, is reported and nothing runs.",
         "Each run is a full run of the same generation loop as the window's, with a random source of its own; "
         "the figures are the same whatever the number of threads.",
         "The output is a table for other programs: lines that start with # (the version, the command, every edit "
         "and box of the base document and the study's settings), a header row, then one row per observation, TAB "
         "between columns, LF line ends, each number as the shortest text that reads back exactly, Inf and NA. R "
         "reads it with read.delim(f, comment.char = \"#\"), pandas with read_csv(f, sep=\"\\t\", comment=\"#\").",
         "An option's value may also be joined to it with '=' (--threads=4); a FILE that starts with - follows --."},
        StudyOptions().Help(),
        "0 done; 1 a file that cannot be read or written, or a run that cannot go on; 2 bad usage, or a base "
        "document that the form refuses (nothing runs).",
        {{}, true, {"BAS", "ECO", "tsv"}},
        {
            {{"replicates N"},
             "run the base document N times (1 to 1000000), replicate i being exactly the i-th press of Run in a "
             "freshly started program; one row per generation t and series (F, Theta, Alpha, Fis, Fit, Fst, NeI, "
             "Net, Nea): reached, mean, sd, min, q2.5, q25, median, q75, q97.5, max over the replicates that "
             "reached t; the summaries over replicates, N and how many replicates stopped early and failed in "
             "the # lines",
             {Program + " replicates 1000 --check StochasticCheckBox --set StochasticVariance=10 --check "
                        "StochasticNCheck --out replicates.tsv"}},
            {{"sweep NAME=VALUES [NAME=VALUES]"},
             "run the base document with one or two edits swept, the first slowest; NAME is an edit or a symbol "
             "as for --set, VALUES is FROM:TO:STEP (values on the form's 0.001 grid, TO included when it lies on "
             "the steps) or V1,V2,...; one row per point: the texts typed, status (ok, stopped, refused, "
             "failed), message, generations, converged, NeI, Net, Nea, N, NeI_per_N, Net_per_N, Nea_per_N, point; "
             "with --replicates the status is the worst of the point's replicates, stopped and failed after it "
             "count them, and the message names the replicate it is from",
             {Program + " sweep s=10:100:10 df=0.01,0.02,0.05 --out sweep.tsv"},
             {assignments}},
            {{"sensitivity"},
             "the elasticity of NeI, Net and Nea to each of the base values s n m k vk p vp b vb dm df, largest "
             "NeI elasticity first, and the slope, the change of each per unit of the value; a value of 0 has no "
             "elasticity (NA): its row gives the slope only and comes after the elasticities; note says where the "
             "form's rounding, a refused side (which, at what value) or x = 0 changed how it was formed",
             {Program + " sensitivity run.BAS"}},
            {{"groups TARGET"},
             "the smallest number of groups s (on the form's 0.001 grid, up to 100000, past the form's limit of "
             "100) for which the summary reaches TARGET, and the smallest whole number of groups; with --vary or "
             "--records-resamples each number of groups is typed into every drawn set, so that --assurance A asks "
             "for a share A of all of them",
             {Program + " groups 500 --summary NeI run.BAS",
              Program + " groups 50 --vary 'n=normal(0.3)' --draws 200 --assurance 0.9"}},
            {{"uncertainty"},
             "how sure the effective sizes are when the base values are estimates: D parameter sets drawn from the "
             "--vary laws and/or the --records-resamples, each typed into the form on its 0.001 grid and checked "
             "as the form checks it (a set the form refuses is counted, listed with its message and left out), "
             "each run R times; one row per run: draw, replicate, the values used, status, message, generations, "
             "converged, NeI, Net, Nea, Fis, Fst; over the runs the mean, median, q2.5 and q97.5 of each, the "
             "share below each target (default 50 and 500) with its 95 % Wilson interval, and the partial rank "
             "correlation of each value with each summary, in the # lines",
             {Program + " uncertainty --vary 's=normal(20.83,3)' --vary 'n=lognormal(2.65,0.3)' --draws 1000 "
                        "--summary-out summary.tsv"}},
            {{"merge SHARD..."},
             "put the --shard files of one sweep or uncertainty study back into exactly the file one process "
             "writes",
             {Program + " merge part*.tsv --out sweep.tsv"},
             {{}, true, {"tsv"}}},
        },
    };
}

} // namespace Batch
