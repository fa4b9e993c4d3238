// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyCommandLine.h"

#include <charconv>
#include <cmath>
#include <set>

#include "Ecoform/form/QuotedText.h"
#include "Studies/Replicates.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;
using Studies::MaxReplicates;

// More worker threads than this only wait on each other.
constexpr long long MostThreads = 1024;
constexpr long long MostShards = 1000000;

using Studies::TStudyKind;

// The command that is no study.
constexpr std::string_view MergeWord = "merge";

// The commands an option belongs to, as a set of bits of TStudyKind and one for merge.
constexpr unsigned Of(TStudyKind kind) { return 1u << static_cast<unsigned>(kind); }
constexpr unsigned Merge = 1u << 16;
constexpr unsigned AllStudies = Of(TStudyKind::Replicates) | Of(TStudyKind::Sweep) | Of(TStudyKind::Sensitivity)
                             | Of(TStudyKind::GroupsNeeded);
constexpr unsigned RepeatedStudies = Of(TStudyKind::Sweep) | Of(TStudyKind::Sensitivity) | Of(TStudyKind::GroupsNeeded);
constexpr unsigned Every = AllStudies | Merge;

// Which commands take each option; the document options go with every study.
struct TOptionUse {
    std::string_view option;
    unsigned kinds;
};
constexpr TOptionUse OptionUses[] = {
    {"--set", AllStudies},      {"--check", AllStudies},     {"--clear", AllStudies},
    {"--threads", AllStudies},  {"--progress", AllStudies},     {"--out", Every},
    {"--per-replicate", Of(TStudyKind::Replicates)},        {"--summary-out", Of(TStudyKind::Replicates)},
    {"--replicates", RepeatedStudies},                       {"--shard", Of(TStudyKind::Sweep)},
    {"--step", Of(TStudyKind::Sensitivity)},                 {"--summary", Of(TStudyKind::GroupsNeeded)},
    {"--curve", Of(TStudyKind::GroupsNeeded)},
};

// "replicates, sweep, sensitivity, groups" and the last one joined by `last`.
std::string CommandList(std::string_view last)
{
    std::string list;
    for (const Studies::TStudyKindRow &kind : Studies::StudyKinds())
        list.append(kind.word).append(", ");
    return list.substr(0, list.size() - 2) + " " + std::string(last) + " " + std::string(MergeWord);
}

std::optional<long long> WholeNumber(std::string_view text, long long low, long long high)
{
    long long value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Range(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

class TParser {
public:
    explicit TParser(const std::vector<std::string> &arguments) : m_arguments(arguments) {}

    TParsedStudyCommandLine Parse();

private:
    std::optional<TUsageError> LeadingOperands();
    std::optional<TUsageError> Option(std::size_t &at);
    std::optional<TUsageError> Operand(const std::string &argument);
    std::optional<TUsageError> Check() const;
    unsigned Command() const { return m_request.study ? Of(Studies::KindOf(*m_request.study)) : Merge; }
    std::string_view CommandWord() const
    {
        return m_request.study ? Studies::KindRow(Studies::KindOf(*m_request.study)).word : MergeWord;
    }

    // The value of option at arguments[at], when it is that option: the
    // value, checked by read, goes where read puts it.
    template <typename Read>
    std::optional<std::optional<TUsageError>> Valued(std::size_t &at, std::string_view option, std::string_view what,
                                                     Read read);

    const std::vector<std::string> &m_arguments;
    TStudyRequest m_request;
    std::set<std::string_view> m_used;
    std::size_t m_next = 1;
};

TParsedStudyCommandLine TParser::Parse()
{
    for (const std::string &argument : m_arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return TInformation::Help;
        if (argument == "--version")
            return TInformation::Version;
    }
    if (m_arguments.empty())
        return TUsageError{"a command is needed: " + CommandList("or")};
    const Studies::TStudyKindRow *kind = Studies::KindNamed(m_arguments[0]);
    if (!kind && m_arguments[0] != MergeWord)
        return TUsageError{"unknown command " + QuotedText(m_arguments[0]) + "; the commands are " + CommandList("and")};
    if (kind)
        m_request.study = kind->defaults();
    if (auto error = LeadingOperands())
        return *error;

    bool optionsEnded = false;
    for (std::size_t at = m_next; at < m_arguments.size(); ++at) {
        const std::string &argument = m_arguments[at];
        std::optional<TUsageError> error;
        if (optionsEnded || !LooksLikeOption(argument))
            error = Operand(argument);
        else if (argument == "--")
            optionsEnded = true;
        else
            error = Option(at);
        if (error)
            return *error;
    }
    if (auto error = Check())
        return *error;
    return m_request;
}

// The operands that come right after the command: N, TARGET, the swept edits.
std::optional<TUsageError> TParser::LeadingOperands()
{
    const std::string *first = m_arguments.size() > 1 && !LooksLikeOption(m_arguments[1]) ? &m_arguments[1] : nullptr;
    // What stands where the operand should, even when it looks like an option.
    const std::string given = m_arguments.size() > 1 ? ", not " + QuotedText(m_arguments[1]) : "";
    if (!m_request.study)
        return std::nullopt;
    switch (Studies::KindOf(*m_request.study)) {
    case TStudyKind::Replicates: {
        const auto count = first ? WholeNumber(*first, 1, MaxReplicates) : std::nullopt;
        if (!count)
            return TUsageError{"replicates needs N, " + Range(1, MaxReplicates) + given};
        m_request.As<Studies::TReplicatesSettings>()->replicates = static_cast<int>(*count);
        break;
    }
    case TStudyKind::GroupsNeeded: {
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
        for (std::size_t at = 1; at <= 2 && at < m_arguments.size(); ++at) {
            const std::string &assignment = m_arguments[at];
            const auto equals = assignment.find('=');
            // A second one must name an edit; anything else is the FILE.
            if (at == 2 && (LooksLikeOption(assignment) || equals == std::string::npos
                            || !Ecoform::EditNamedOrSymbol(std::string_view(assignment).substr(0, equals))))
                break;
            auto axis = Studies::ParseSweepAxis(assignment);
            if (const auto *message = std::get_if<std::string>(&axis))
                return TUsageError{*message};
            axes.push_back(std::move(std::get<Studies::TSweepAxis>(axis)));
        }
        if (axes.size() == 2 && axes[0].edit == axes[1].edit)
            return TUsageError{"the two swept edits are the same edit"};
        m_next = 1 + axes.size();
        return std::nullopt;
    }
    case TStudyKind::Sensitivity:
        return std::nullopt;
    }
    m_next = 2;
    return std::nullopt;
}

std::optional<TUsageError> TParser::Operand(const std::string &argument)
{
    if (!m_request.study) {
        m_request.shardFiles.push_back(argument);
        return std::nullopt;
    }
    const auto equals = argument.find('=');
    if (m_request.As<Studies::TSweepSettings>() && equals != std::string::npos
        && Ecoform::EditNamedOrSymbol(std::string_view(argument).substr(0, equals)))
        return TUsageError{"a sweep has one or two swept edits, and " + QuotedText(argument) + " would be another"};
    if (m_request.file)
        return TUsageError{"more than one FILE: " + QuotedText(*m_request.file) + " and " + QuotedText(argument)};
    m_request.file = argument;
    return std::nullopt;
}

template <typename Read>
std::optional<std::optional<TUsageError>> TParser::Valued(std::size_t &at, std::string_view option,
                                                          std::string_view what, Read read)
{
    const auto value = OptionValue(m_arguments, at, option, what);
    if (!value)
        return std::nullopt;
    m_used.insert(option);
    if (const auto *error = std::get_if<TUsageError>(&*value))
        return *error;
    if (!read(std::get<std::string>(*value)))
        return TUsageError{std::string(option) + " needs " + std::string(what) + ", not "
                           + QuotedText(std::get<std::string>(*value))};
    return std::optional<TUsageError>{};
}

std::optional<TUsageError> TParser::Option(std::size_t &at)
{
    const std::string &argument = m_arguments[at];
    if (auto change = ParseFormChange(m_arguments, at)) {
        if (const auto *error = std::get_if<TUsageError>(&*change))
            return *error;
        const TFormChange &made = std::get<TFormChange>(*change);
        const auto *check = std::get_if<TSetCheck>(&made);
        m_used.insert(!check ? "--set" : check->checked ? "--check" : "--clear");
        m_request.changes.push_back(made);
        return std::nullopt;
    }
    if (argument == "--progress") {
        m_used.insert("--progress");
        m_request.progress = true;
        return std::nullopt;
    }
    const auto file = [this](std::string_view output) {
        return [this, output](const std::string &name) {
            m_request.outputs[std::string(output)] = name;
            return !name.empty();
        };
    };
    const auto count = [](auto &where, long long low, long long high) {
        return [&where, low, high](const std::string &text) {
            const auto value = WholeNumber(text, low, high);
            where = static_cast<std::remove_reference_t<decltype(where)>>(value.value_or(low));
            return value.has_value();
        };
    };
    TStudyRequest &r = m_request;
    // A value goes into the settings of the kinds that take it; Check
    // refuses the option for the others.
    int replicates = 1;
    if (auto result = Valued(at, "--out", "a FILE", file(Studies::MainOutput)))
        return *result;
    if (auto result = Valued(at, "--per-replicate", "a FILE", file("per-replicate")))
        return *result;
    if (auto result = Valued(at, "--summary-out", "a FILE", file("summary-out")))
        return *result;
    if (auto result = Valued(at, "--curve", "a FILE", file("curve")))
        return *result;
    if (auto result = Valued(at, "--threads", Range(1, MostThreads), count(r.threads, 1, MostThreads)))
        return *result;
    if (auto result = Valued(at, "--replicates", Range(1, MaxReplicates), count(replicates, 1, MaxReplicates))) {
        if (r.study && !r.As<Studies::TReplicatesSettings>())
            std::visit([replicates](auto &settings) { settings.replicates = replicates; }, *r.study);
        return *result;
    }
    if (auto result = Valued(at, "--step", "H, a number between 0 and 1", [&](const std::string &text) {
            const auto step = Number(text);
            if (auto *settings = r.As<Studies::TSensitivitySettings>())
                settings->step = step.value_or(0);
            return step && *step > 0 && *step < 1;
        }))
        return *result;
    if (auto result = Valued(at, "--summary", "NeI, Net or Nea", [&](const std::string &text) {
            for (const Studies::TNe ne : Studies::AllNe)
                if (Studies::NeName(ne) == text) {
                    if (auto *settings = r.As<Studies::TGroupsSettings>())
                        settings->summary = ne;
                    return true;
                }
            return false;
        }))
        return *result;
    if (auto result = Valued(at, "--shard", "K/M, shard K of M (1 <= K <= M)", [&](const std::string &text) {
            const auto slash = text.find('/');
            if (slash == std::string::npos)
                return false;
            const auto shards = WholeNumber(std::string_view(text).substr(slash + 1), 1, MostShards);
            const auto shard = shards ? WholeNumber(std::string_view(text).substr(0, slash), 1, *shards) : std::nullopt;
            if (auto *settings = r.As<Studies::TSweepSettings>(); shard && settings)
                settings->shard = {static_cast<int>(*shard), static_cast<int>(*shards)};
            return shard.has_value();
        }))
        return *result;
    return TUsageError{"unknown option " + QuotedText(argument)};
}

std::optional<TUsageError> TParser::Check() const
{
    for (const std::string_view option : m_used)
        for (const auto &[name, kinds] : OptionUses)
            if (name == option && !(kinds & Command()))
                return TUsageError{std::string(option) + " is not an option of " + std::string(CommandWord())};
    if (!m_request.study && m_request.shardFiles.empty())
        return TUsageError{"merge needs the SHARD files of one sweep"};
    // The main table first, then the others in the order they are written.
    std::vector<std::pair<std::string, const std::string *>> outputs;
    if (const std::string *main = m_request.Output(Studies::MainOutput))
        outputs.emplace_back("--" + std::string(Studies::MainOutput), main);
    if (m_request.study)
        for (const Studies::TStudyOutput &output : Studies::KindRow(Studies::KindOf(*m_request.study)).outputs)
            if (const std::string *name = m_request.Output(output.name); name && output.name != Studies::MainOutput)
                outputs.emplace_back("--" + std::string(output.name), name);
    // A table written over what the study reads would lose it.
    std::vector<std::string> inputs = m_request.shardFiles;
    if (m_request.file)
        inputs.push_back(*m_request.file);
    for (const auto &[option, name] : outputs)
        for (const std::string &input : inputs)
            if (*name == input)
                return TUsageError{option + " would write over " + QuotedText(input) + ", which the study reads"};
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (*outputs[i].second == *outputs[j].second)
                return TUsageError{outputs[i].first + " and " + outputs[j].first + " name the same file "
                                   + QuotedText(*outputs[i].second)};
    return std::nullopt;
}

} // namespace

TParsedStudyCommandLine ParseStudyCommandLine(const std::vector<std::string> &arguments)
{
    return TParser(arguments).Parse();
}

} // namespace Batch

namespace Batch {

CommandHelp::THelpPage StudyHelpPage()
{
    const std::string program = "quillmere-study";
    const std::string documentOptions = "[FILE] [--set NAME=VALUE]... [--check BOX]... [--clear BOX]...";
    const std::string common = "[--threads T] [--out FILE] [--progress]";
    std::vector<std::string> assignments;
    for (int edit = 0; edit < Ecoform::EditCount; ++edit) {
        const auto each = static_cast<Ecoform::TEdit>(edit);
        assignments.push_back(std::string(Ecoform::ControlName(each)) + "=");
        if (!Ecoform::EditSymbol(each).empty())
            assignments.push_back(std::string(Ecoform::EditSymbol(each)) + "=");
    }
    CommandHelp::THelpPage page{
        program,
        "replicates, sweeps, sensitivity and the groups a target effective size needs, for one breeding-group "
        "document",
        {"replicates N " + documentOptions + " [--per-replicate FILE] [--summary-out FILE] " + common,
         "sweep NAME=VALUES [NAME=VALUES] " + documentOptions + " [--replicates R] [--shard K/M] " + common,
         "sensitivity " + documentOptions + " [--step H] [--replicates R] " + common,
         "groups TARGET " + documentOptions + " [--summary NeI|Net|Nea] [--replicates R] [--curve FILE] " + common,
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
        {
            {{"--threads T"},
             "run on T worker threads (default: one per core); the figures do not depend on it",
             {program + " replicates 10000 --threads 4 stochastic.BAS"}},
            {{"--out FILE"},
             "write the table into FILE instead of standard output; it appears complete or not at all, and a "
             "study that fails or is interrupted leaves no file",
             {program + " sensitivity --out sensitivity.tsv run.BAS"},
             {{}, true, {}}},
            {{"--progress"}, "show how many runs or points are done on standard error", {program + " replicates 100000 --progress"}},
            {{"--per-replicate FILE"},
             "(replicates) also write one row per replicate: replicate, generations, converged, stopped_early, "
             "message, NeI, Net, Nea, status",
             {program + " replicates 1000 --per-replicate runs.tsv stochastic.BAS"},
             {{}, true, {}}},
            {{"--summary-out FILE"},
             "(replicates) also write the summaries over the replicates as a table: mean, median, q2.5 and q97.5 "
             "of NeI, Net and Nea, and each over N",
             {program + " replicates 1000 --summary-out summary.tsv stochastic.BAS"},
             {{}, true, {}}},
            {{"--replicates R"},
             "(sweep, sensitivity, groups) run R replicates at each point, each from the fixed start of the random "
             "sequence (default 1); a sweep then gives the mean, median, q2.5 and q97.5 of each summary, "
             "sensitivity the elasticities of the mean summary, groups the median",
             {program + " sweep s=5:50:5 --replicates 100 stochastic.BAS"}},
            {{"--shard K/M"},
             "(sweep) run only the points whose number i, counted from 0, has i mod M = K - 1; merge puts the M "
             "files back together",
             {program + " sweep s=1:100:1 n=1:10:0.5 --shard 3/8 --out part3.tsv"}},
            {{"--step H"},
             "(sensitivity) the relative step: each base value x is typed as x (1 - H) and x (1 + H); default 0.05",
             {program + " sensitivity --step 0.1"}},
            {{"--summary NeI|Net|Nea"},
             "(groups) the summary that must reach TARGET (default NeI)",
             {program + " groups 50 --summary Nea"},
             {{"NeI", "Net", "Nea"}}},
            {{"--curve FILE"},
             "(groups) also write every number of groups tried: groups, NeI, Net, Nea",
             {program + " groups 500 --curve curve.tsv"},
             {{}, true, {}}},
        },
        "0 done; 1 a file that cannot be read or written, or a run that cannot go on; 2 bad usage, or a base "
        "document that the form refuses (nothing runs).",
        {{}, true, {"BAS", "ECO", "tsv"}},
        {
            {{"replicates N"},
             "run the base document N times (1 to 1000000), replicate i being exactly the i-th press of Run in a "
             "freshly started program; one row per generation t and series (F, Theta, Alpha, Fis, Fit, Fst, NeI, "
             "Net, Nea): reached, mean, sd, min, q2.5, q25, median, q75, q97.5, max over the replicates that "
             "reached t; the summaries over replicates and N in the # lines",
             {program + " replicates 1000 --check StochasticCheckBox --set StochasticVariance=10 --check "
                        "StochasticNCheck --out replicates.tsv"}},
            {{"sweep NAME=VALUES [NAME=VALUES]"},
             "run the base document with one or two edits swept, the first slowest; NAME is an edit or a symbol "
             "as for --set, VALUES is FROM:TO:STEP (values on the form's 0.001 grid, TO included when it lies on "
             "the steps) or V1,V2,...; one row per point: the texts typed, status (ok, stopped, refused, "
             "failed), message, generations, converged, NeI, Net, Nea, N, NeI_per_N, Net_per_N, Nea_per_N, point",
             {program + " sweep s=10:100:10 df=0.01,0.02,0.05 --out sweep.tsv"},
             {assignments}},
            {{"sensitivity"},
             "the elasticity of NeI, Net and Nea to each of the base values s n m k vk p vp b vb dm df, largest "
             "NeI elasticity first; note says where the form's rounding, a refused side or x = 0 changed how it "
             "was formed",
             {program + " sensitivity run.BAS"}},
            {{"groups TARGET"},
             "the smallest number of groups s (on the form's 0.001 grid, up to 100000, past the form's limit of "
             "100) for which the summary reaches TARGET, and the smallest whole number of groups",
             {program + " groups 500 --summary NeI run.BAS"}},
            {{"merge SHARD..."},
             "put the --shard files of one sweep back into exactly the file one process writes",
             {program + " merge part*.tsv --out sweep.tsv"},
             {{}, true, {"tsv"}}},
        },
    };
    std::vector<CommandHelp::THelpOption> documentOptionsFirst = FormChangeOptions(program + " replicates 1000");
    for (CommandHelp::THelpOption &option : page.options)
        documentOptionsFirst.push_back(std::move(option));
    page.options = std::move(documentOptionsFirst);
    page.options.push_back({{"--help"}, "show this help", {}});
    page.options.push_back({{"--version"}, "show the version", {}});
    return page;
}

} // namespace Batch
