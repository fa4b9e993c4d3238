#include "BatchRun.h"

#include <string>
#include <vector>

#include "Ecoform/form/Conversions.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/form/TEcoDocument.h"
#include "PreciseTable.h"
#include "TConsoleUser.h"

namespace Batch {

namespace {

using Ecoform::DocumentKind;
using Ecoform::TEcoDocument;

constexpr const char *ProgramName = "quillmere-run: ";
constexpr const char *FirstWindowCaption = "Breeding Group Data -- 1";

// Whether the strict conversion reads text; a number too large to store is
// left for the exit check to report.
bool IsNumber(const std::string &text)
{
    try {
        Ecoform::StrictReal(text);
    } catch (const Ecoform::ConversionError &) {
        return false;
    } catch (const GeneEng::FloatError &) {
    }
    return true;
}

class TBatchRun {
public:
    TBatchRun(const TRunRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err)
        : m_request(request), m_out(out), m_err(err), m_document(m_user, m_program, files)
    {
    }

    int Run();

private:
    bool Load(const std::string &file);
    bool ApplyChange(const TFormChange &change);
    void WriteOutput();
    bool Save();
    std::string PhiValues() const;
    void Print(const std::string &prefix);

    const TRunRequest &m_request;
    std::ostream &m_out;
    std::ostream &m_err;
    TConsoleUser m_user;
    Ecoform::TProgramState m_program;
    TEcoDocument m_document;
};

int TBatchRun::Run()
{
    const DocumentKind kind = m_request.file ? Ecoform::KindOf(*m_request.file) : DocumentKind::AllValues;
    if (kind == DocumentKind::Chart) {
        m_err << ProgramName << *m_request.file << " is a chart file, not a document\n";
        return Refused;
    }

    m_document.Ecofrom1OnCreate();
    m_document.SetCaption(FirstWindowCaption);
    m_document.FormActivate();
    if (m_request.file && !Load(*m_request.file))
        return Failure;
    for (const TFormChange &change : m_request.changes)
        if (!ApplyChange(change))
            return Refused;

    // The document is saved before the last output is written, so that a
    // save that fails prints nothing of its run.
    if (kind == DocumentKind::ResultsTable) {
        if (!Save())
            return Failure;
        WriteOutput();
        return Success;
    }

    int status = Success;
    for (int run = 1; run <= m_request.runs; ++run) {
        const Ecoform::TRunResult result = m_document.EcoForm1OK();
        if (result.outcome == Ecoform::TRunOutcome::NotStarted) {
            m_err << ProgramName << "Run button disabled: " << PhiValues() << '\n';
            return Refused;
        }
        if (result.outcome == Ecoform::TRunOutcome::Failed) {
            Print(ProgramName);
            return Failure;
        }
        if (run == m_request.runs && !Save())
            return Failure;
        WriteOutput();
        if (result.outcome == Ecoform::TRunOutcome::Stopped)
            status = StoppedEarly;
        Print(ProgramName);
    }
    return status;
}

// The exit checks' messages of a load that went through are warnings: the
// window shows them and goes on.
bool TBatchRun::Load(const std::string &file)
{
    m_document.SetCaption(std::string(Ecoform::NamePartOf(file)));
    const bool loaded = m_document.LoadFile(file);
    Print(loaded ? std::string(ProgramName) + "warning: " : ProgramName);
    return loaded;
}

bool TBatchRun::ApplyChange(const TFormChange &change)
{
    if (const auto *check = std::get_if<TSetCheck>(&change)) {
        m_document.SetChecked(check->check, check->checked);
        return true;
    }
    const auto &set = std::get<TSetEdit>(change);
    // Some edits read a text that is no number as 0; typed on a command line
    // it is a mistake. GenerationTime's own integer check refuses such texts.
    if (set.edit != Ecoform::TEdit::GenerationTime && !IsNumber(set.text)) {
        m_err << ProgramName << Ecoform::ConversionError(set.text).what() << '\n';
        return false;
    }
    m_document.SetText(set.edit, set.text);
    const bool accepted = m_document.sValue1Change(set.edit) == Ecoform::TExitCheck::Accepted;
    Print(ProgramName);
    return accepted;
}

void TBatchRun::WriteOutput()
{
    if (m_request.precise) {
        WritePreciseTable(m_out, m_document.GeneEng1(), m_program.GenerationsRun);
    } else {
        m_out << m_document.DataOutputText();
        for (const auto summary : {Ecoform::TSummary::NeIharm, Ecoform::TSummary::Netharm, Ecoform::TSummary::Neaharm})
            m_out << m_document.SummaryCaption(summary) << '\n';
    }
    m_out.flush();
}

bool TBatchRun::Save()
{
    if (!m_request.saveFile)
        return true;
    m_document.SetFileName(*m_request.saveFile);
    const bool saved = m_document.FileSaveItemClick();
    Print(ProgramName);
    return saved;
}

std::string TBatchRun::PhiValues() const
{
    std::string values;
    for (const auto panel : {Ecoform::TPhiPanel::phimPanel, Ecoform::TPhiPanel::phifPanel, Ecoform::TPhiPanel::phiwPanel}) {
        std::string caption = m_document.PhiCaption(panel);
        if (!caption.empty() && caption[0] == '\t')
            caption.erase(0, 1);
        values += (values.empty() ? "" : ", ") + caption;
    }
    return values;
}

void TBatchRun::Print(const std::string &prefix)
{
    for (const std::string &message : m_user.TakeMessages())
        m_err << prefix << message << '\n';
}

} // namespace

int RunBatch(const TRunRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err)
{
    return TBatchRun(request, files, out, err).Run();
}

} // namespace Batch
