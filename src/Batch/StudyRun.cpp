// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyRun.h"

#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <utility>

#include "CommandLineDocument.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/form/QuotedText.h"
#include "OutputClash.h"
#include "Studies/PassProgress.h"
#include "Studies/StudyFile.h"
#include "Studies/StudyFileOpening.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;
constexpr std::string_view Program = Studies::FileFormat::Program;

// "quillmere-study: 120 of 1000 done" on standard error: on a terminal one
// line rewritten in place a few times a second; in a log or a pipe, where a
// carriage return would only join the counts into one line, a line at each
// tenth of the study.
class TProgressLine {
public:
    TProgressLine(const TStudyRequest &request, std::ostream &err, TProgressShown shown)
        : m_request(request), m_err(err), m_shown(shown)
    {
    }
    ~TProgressLine()
    {
        if (m_any && m_shown == TProgressShown::OnTerminal)
            m_err << '\n' << std::flush;
    }

    void Show(std::size_t done, std::size_t total)
    {
        if (m_shown == TProgressShown::OnTerminal ? !TimeForLine(done, total) : !NextTenth(done, total))
            return;
        m_any = true;
        const std::string line = std::string(Program) + ": " + ProgressLine(m_request, done, total);
        if (m_shown == TProgressShown::OnTerminal)
            m_err << '\r' << line << std::flush;
        else
            m_err << line << '\n' << std::flush;
    }

private:
    bool TimeForLine(std::size_t done, std::size_t total)
    {
        const auto now = std::chrono::steady_clock::now();
        if (m_any && done < total && now - m_last < std::chrono::milliseconds(200))
            return false;
        m_last = now;
        return true;
    }

    bool NextTenth(std::size_t done, std::size_t total)
    {
        const std::size_t tenth = total == 0 ? 10 : done * 10 / total;
        if (m_any && tenth <= m_tenth)
            return false;
        m_tenth = tenth;
        return true;
    }

    const TStudyRequest &m_request;
    std::ostream &m_err;
    TProgressShown m_shown;
    bool m_any = false;
    std::chrono::steady_clock::time_point m_last;
    std::size_t m_tenth = 0;
};

// A table and where it goes: a file, or standard output, which it is
// written into as it is made; or, made with the study, its text.
struct TOutput {
    std::optional<std::string> file;
    // Left empty when text is set; Write looks at text first and calls this only without it.
    std::function<void(std::ostream &)> write;
    std::shared_ptr<const std::string> text = {};
};

class TStudyRun {
public:
    TStudyRun(const TStudyRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err,
              std::stop_token stop, TProgressShown progressShown)
        : m_request(request), m_files(files), m_out(out), m_err(err), m_stop(stop), m_progressShown(progressShown),
          m_base(Program, files, err)
    {
    }

    int Run();

private:
    int Merge();
    int OpenBase();
    int ReadResamples(Studies::TStudySettings &settings);
    std::vector<TOutput> Study(Studies::TStudySettings settings, const Studies::TStudyControl &control);
    int Write(const std::vector<TOutput> &outputs);
    void PrintLine(std::string_view line) { m_err << Program << ": " << line << '\n'; }

    const TStudyRequest &m_request;
    Ecoform::TFileSystem &m_files;
    std::ostream &m_out;
    std::ostream &m_err;
    std::stop_token m_stop;
    TProgressShown m_progressShown;
    TCommandLineDocument m_base;
};

int TStudyRun::Run()
{
    if (const auto clash = OutputClash(m_request, m_files)) {
        PrintLine(*clash);
        return Refused;
    }
    if (!m_request.study)
        return Merge();
    if (const int opened = OpenBase(); opened != Success)
        return opened;

    std::vector<TOutput> outputs;
    try {
        TProgressLine progress(m_request, m_err, m_progressShown);
        Studies::TStudyControl control{m_request.threads, m_stop, {}, m_request.memory};
        if (m_request.progress)
            control.progress = [&progress](std::size_t done, std::size_t total) { progress.Show(done, total); };
        Studies::TStudySettings settings = *m_request.study;
        Studies::FormOf(settings) = Studies::StudyFormOf(m_base.Document());
        if (const int read = ReadResamples(settings); read != Success)
            return read;
        outputs = Study(std::move(settings), control);
    } catch (const Studies::TStudyRefused &refused) {
        PrintLine(refused.what());
        return Refused;
    } catch (const Studies::TStudyCancelled &) {
        PrintLine("the study was cancelled; nothing was written");
        return Failure;
    } catch (const std::bad_alloc &) {
        PrintLine("there is not enough memory for this study; nothing was written");
        return Failure;
    }
    // A stop that came once the study was done still keeps it from being written.
    if (m_stop.stop_requested()) {
        PrintLine("the study was cancelled; nothing was written");
        return Failure;
    }
    return Write(outputs);
}

// The resamples are read before anything runs; a file that cannot be read
// fails, one that holds no resamples is refused.
int TStudyRun::ReadResamples(Studies::TStudySettings &settings)
{
    auto *uncertainty = std::get_if<Studies::TUncertaintySettings>(&settings);
    if (auto *groups = std::get_if<Studies::TGroupsSettings>(&settings); groups && groups->draws)
        uncertainty = &*groups->draws;
    if (!uncertainty || !m_request.recordsResamples)
        return Success;
    const std::string &name = *m_request.recordsResamples;
    std::string text;
    if (const int error = m_files.ReadAll(name, text); error != 0) {
        PrintLine(QuotedText(name) + ": " + Ecoform::MessageForErrno(error));
        return Failure;
    }
    uncertainty->records = Studies::ReadRecordsResamples(text, name);
    return Success;
}

// A results table holds no parameter set: the window shows it and its Run
// would run the defaults, which is not what was asked for.
int TStudyRun::OpenBase()
{
    if (m_request.file && Ecoform::KindOf(*m_request.file) == Ecoform::DocumentKind::ResultsTable) {
        PrintLine(QuotedText(*m_request.file) + " is a results table, which holds no parameters to study; give a "
                                                ".BAS or .ECO document");
        return Refused;
    }
    return m_base.Open(m_request.file, m_request.changes);
}

// The file an output of the study goes into: the one the option named for
// it names, if any.
std::optional<std::string> FileOf(const TStudyRequest &request, std::string_view output)
{
    for (const TNamedOutput &named : StudyOptions().Outputs(request))
        if (named.option.substr(2) == output)
            return *named.file;
    return std::nullopt;
}

std::vector<TOutput> TStudyRun::Study(Studies::TStudySettings settings, const Studies::TStudyControl &control)
{
    const Studies::TStudyKindRow &kind = Studies::KindRow(Studies::KindOf(settings));
    if (kind.runInto && kind.outputs.size() == 1) {
        auto text = std::make_shared<std::string>();
        kind.runInto(*text, settings, control);
        return {{FileOf(m_request, Studies::MainOutput), {}, std::move(text)}};
    }
    const auto result = std::make_shared<const Studies::TStudyFile>(kind.run(settings, control));
    std::vector<TOutput> outputs;
    for (const Studies::TStudyOutput &output : kind.outputs) {
        std::optional<std::string> file = FileOf(m_request, output.name);
        if (file || output.name == Studies::MainOutput)
            outputs.push_back({std::move(file), [write = output.write, result](std::ostream &out) { write(out, *result); }});
    }
    return outputs;
}

int TStudyRun::Merge()
{
    try {
        std::vector<std::string> texts;
        std::vector<std::string> names;
        for (const std::string &name : m_request.shardFiles) {
            std::string text;
            if (const int error = Studies::ReadStudyText(m_files, name, text); error != 0) {
                PrintLine(QuotedText(name) + ": " + Ecoform::MessageForErrno(error));
                return Failure;
            }
            texts.push_back(std::move(text));
            names.push_back(QuotedText(name));
        }
        // Written from where it is made: a merged sweep may be a gigabyte.
        auto merged = std::make_shared<const std::string>(Studies::MergeShards(texts, names));
        return Write({{m_request.out, {}, std::move(merged)}});
    } catch (const Studies::TStudyFileError &error) {
        PrintLine(error.what());
        return Failure;
    } catch (const std::bad_alloc &) {
        PrintLine("there is not enough memory to merge these shards; nothing was written");
        return Failure;
    }
}

// Every table named by an option is complete beside its file before any
// file is replaced, and standard output is written in between: a table that
// cannot be written leaves every old file as it was.
int TStudyRun::Write(const std::vector<TOutput> &outputs)
{
    std::vector<Ecoform::TPendingSave> pending;
    std::vector<const std::string *> names;
    for (const TOutput &output : outputs) {
        if (!output.file)
            continue;
        std::ostringstream written;
        if (!output.text)
            output.write(written);
        try {
            pending.emplace_back(m_files, *output.file, output.text ? std::string_view(*output.text) : written.view());
        } catch (const Ecoform::FileError &error) {
            PrintLine(QuotedText(*output.file) + ": " + error.what());
            return Failure;
        }
        names.push_back(&*output.file);
    }
    for (const TOutput &output : outputs) {
        if (output.file)
            continue;
        if (output.text)
            m_out.write(output.text->data(), static_cast<std::streamsize>(output.text->size()));
        else
            output.write(m_out);
        m_out.flush();
    }
    // The failed output is reported by whoever owns the stream.
    if (!m_out)
        return Failure;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        try {
            pending[i].Commit();
        } catch (const Ecoform::FileError &error) {
            PrintLine(QuotedText(*names[i]) + ": " + error.what());
            return Failure;
        }
    }
    return Success;
}

} // namespace

int RunStudy(const TStudyRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err,
             std::stop_token stop, TProgressShown progressShown)
{
    return TStudyRun(request, files, out, err, stop, progressShown).Run();
}

std::string ProgressLine(const TStudyRequest &request, std::size_t done, std::size_t total)
{
    const auto *replicates = request.As<Studies::TReplicatesSettings>();
    const std::size_t perPass = replicates ? static_cast<std::size_t>(replicates->replicates) : 0;
    const Studies::TPassProgress progress = Studies::PassProgress(done, total, perPass);
    std::string line = std::to_string(progress.done) + " of " + std::to_string(progress.total) + " done";
    if (progress.passes > 1)
        line += " in pass " + std::to_string(progress.pass) + " of " + std::to_string(progress.passes);
    return line;
}

} // namespace Batch
