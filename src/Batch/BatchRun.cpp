// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"

#include <string>
#include <vector>

#include "CommandLineDocument.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/form/QuotedText.h"
#include "PreciseTable.h"
#include "ResultsTsv.h"

namespace Batch {

namespace {

using Ecoform::DocumentKind;

// Carries out one request. It keeps references to the request and the output stream, so both must
// outlive it.
class TBatchRun {
public:
    TBatchRun(const TRunRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err)
        : m_request(request), m_out(out), m_base(RunProgram, files, err), m_document(m_base.Document()),
          m_table(out, request.file)
    {
    }

    int Run();

private:
    bool WriteOutput(int run);
    bool Save();

    const TRunRequest &m_request;
    std::ostream &m_out;
    // Must stay declared before m_document, which refers to the document inside it: members are
    // initialised in the order of declaration.
    TCommandLineDocument m_base;
    Ecoform::TEcoDocument &m_document;
    TResultsTsv m_table;
};

// Opens the document, then runs it as often as asked, writing after each run; the first failure
// ends it with its status.
int TBatchRun::Run()
{
    if (const int opened = m_base.Open(m_request.file, m_request.changes); opened != Success)
        return opened;

    // The document is saved before the last output is written, so that a
    // save that fails prints nothing of its run.
    if (m_request.file && Ecoform::KindOf(*m_request.file) == DocumentKind::ResultsTable) {
        // A results table already holds its results, so nothing is run: they are saved if asked
        // and written once as run 1.
        if (!Save())
            return Failure;
        return WriteOutput(1) ? Success : Failure;
    }

    int status = Success;
    for (int run = 1; run <= m_request.runs; ++run) {
        const Ecoform::TRunResult result = m_document.EcoForm1OK();
        if (result.outcome == Ecoform::TRunOutcome::NotStarted) {
            m_base.PrintLine(m_base.Document().RunDisabledMessage());
            return Refused;
        }
        if (result.outcome == Ecoform::TRunOutcome::Failed) {
            m_base.PrintMessages();
            return Failure;
        }
        // A stop is the run's message: the save must not claim it for its file.
        const std::vector<std::string> runMessages = m_base.TakeMessages();
        // Only the last run is saved: of 3 runs, the first two go straight to output and the third
        // is saved first.
        if (run == m_request.runs && !Save()) {
            m_base.PrintLines(runMessages);
            return Failure;
        }
        if (!WriteOutput(run))
            return Failure;
        // A stop does not end the loop, and the status sticks: if run 1 of 3 stops early, the
        // others still run and the result is StoppedEarly.
        if (result.outcome == Ecoform::TRunOutcome::Stopped)
            status = StoppedEarly;
        m_base.PrintLines(runMessages);
    }
    return status;
}

// False when the output could not be written, which is the caller's to
// report: it alone knows where the output goes.
bool TBatchRun::WriteOutput(int run)
{
    const int generations = m_base.Program().GenerationsRun;
    switch (m_request.output) {
    case TOutputForm::Precise:
        WritePreciseTable(m_out, m_document.GeneEng1(), generations);
        break;
    case TOutputForm::Table:
        m_table.Write(m_document, generations, run);
        break;
    case TOutputForm::Report:
        m_out << m_document.DataOutputText();
        for (const auto summary : {Ecoform::TSummary::NeIharm, Ecoform::TSummary::Netharm, Ecoform::TSummary::Neaharm})
            m_out << m_document.SummaryCaption(summary) << '\n';
        break;
    }
    // Flushing first brings a buffered write error out now, so that good() can see it.
    m_out.flush();
    return m_out.good();
}

// True also when no save was asked for, so callers need not tell the two apart.
bool TBatchRun::Save()
{
    if (!m_request.saveFile)
        return true;
    m_document.SetFileName(*m_request.saveFile);
    const bool saved = m_document.FileSaveItemClick();
    // Printed whether or not the save worked, with the file's name, since a save may leave
    // messages either way.
    m_base.PrintMessages("", Ecoform::QuotedText(*m_request.saveFile));
    return saved;
}

} // namespace

int RunBatch(const TRunRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err)
{
    return TBatchRun(request, files, out, err).Run();
}

} // namespace Batch
