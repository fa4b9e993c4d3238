// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointRunner.h"

#include <cerrno>
#include <limits>

#include "Ecoform/report/ResultsReport.h"
#include "GeneEng/FloatError.h"
#include "GeneEng/GenerationLoop.h"

namespace Studies {

using Ecoform::TCheck;
using Ecoform::TEdit;
using Ecoform::TExitCheck;

// Nobody sits in front of a study's document: the message a check would
// show is kept as the reason the point is refused.
class TPointRunner::TQuietUser : public Ecoform::TDocumentUser {
public:
    void ShowRangeMessage(TEdit, const std::string &message) override { shown = message; }
    void ShowError(const std::string &message) override { shown = message; }
    void FocusEdit(TEdit) override {}
    void SetBusyCursor(bool) override {}
    bool AskYesNo(TQuestion, const std::string &) override { return false; }
    std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &) override { return std::nullopt; }

    std::string shown;
};

// A study's document never reads or writes a file.
class TPointRunner::TNoFiles : public Ecoform::TFileSystem {
public:
    int ReadAll(const std::string &, std::string &, std::size_t) override { return EACCES; }
    bool Exists(const std::string &) override { return false; }
    int CheckReplaceable(const std::string &) override { return EACCES; }
    int CreateNew(const std::string &, const std::string &, Handle &) override { return EACCES; }
    int Write(Handle, const char *, std::size_t) override { return EBADF; }
    int Sync(Handle) override { return EBADF; }
    int Close(Handle) override { return EBADF; }
    int Rename(const std::string &, const std::string &) override { return EACCES; }
    int Remove(const std::string &) override { return EACCES; }
    std::vector<std::string> Names(const std::string &) override { return {}; }
    bool IsAbandoned(const std::string &, long) override { return false; }
};

TPointRunner::TPointRunner()
    : m_user(std::make_unique<TQuietUser>()), m_files(std::make_unique<TNoFiles>()),
      m_document(*m_user, m_program, *m_files)
{
    m_document.Ecofrom1OnCreate();
}

TPointRunner::~TPointRunner() = default;

namespace {

bool DistinctEdits(std::span<const TTypedValue> typed)
{
    for (std::size_t i = 0; i < typed.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (typed[i].edit == typed[j].edit)
                return false;
    return true;
}

} // namespace

std::optional<std::string> TPointRunner::Check(TEdit edit)
{
    m_user->shown.clear();
    const TExitCheck check = m_document.sValue1Change(edit);
    if (check != TExitCheck::Accepted)
        return m_user->shown;
    return std::nullopt;
}

std::optional<std::string> TPointRunner::Prepare(const TStudyForm &form, std::span<const TTypedValue> typed)
{
    const bool sameForm = m_form && *m_form == form;
    if (sameForm && std::ranges::equal(m_typed, typed))
        return m_refusal;

    // Typed values the last ones begin with, which their checks accepted:
    // the form stands as they left it.
    std::size_t kept = 0;
    if (sameForm) {
        // Points of a sweep differ only in what is typed, and a check
        // rewrites only its own edit: putting back the texts the last values
        // replaced puts back the form. Where only the last axis moved, as it
        // does from point to point of a sweep of two, the first value's
        // check is the one it was.
        if (typed.size() == m_typed.size() && DistinctEdits(typed) && DistinctEdits(m_typed))
            while (kept + 1 < typed.size() && kept < m_accepted && typed[kept] == m_typed[kept])
                ++kept;
        for (std::size_t i = kept; i < m_typed.size(); ++i)
            m_document.SetText(m_typed[i].edit, Ecoform::TextOf(form.texts, m_typed[i].edit));
    } else {
        // The boxes first, the mode boxes before the boxes they govern:
        // clearing a mode box resets texts and boxes of its panel, which
        // then take the form's own states.
        for (int check = 0; check < Ecoform::CheckCount; ++check)
            m_document.SetChecked(static_cast<TCheck>(check), form.checked[check]);
        for (int edit = 0; edit < Ecoform::EditCount; ++edit)
            m_document.SetText(static_cast<TEdit>(edit), form.texts[edit]);
        m_form = form;
    }

    // Run takes the form as it stands, checking nothing but the edit being
    // typed into; each typed value's check reads the whole form and decides
    // the Run button anew, as it does for a user.
    m_refusal = typed.empty() ? form.runRefusal : std::nullopt;
    m_accepted = kept;
    for (std::size_t i = kept; i < typed.size() && !m_refusal; ++i) {
        m_document.SetText(typed[i].edit, typed[i].text);
        m_refusal = Check(typed[i].edit);
        m_accepted += !m_refusal;
    }
    if (!m_refusal && !typed.empty() && !m_document.Enabled(Ecoform::TCommand::BitBtn1))
        m_refusal = m_document.RunDisabledMessage();
    // A form's texts stand still between runs, and a run leaves the base
    // values of generation 0 as the transfer wrote them: one transfer
    // serves every run of the point.
    if (!m_refusal)
        m_document.TransferToEngine();

    m_typed.assign(typed.begin(), typed.end());
    return m_refusal;
}

const std::string &TPointRunner::Text(TEdit edit) const { return m_document.Text(edit); }

double TPointRunner::Census() const
{
    const GeneEng::TGeneData &d = *m_document.GeneEng1().Data;
    return d.s[0].toDouble() * (d.n[0].toDouble() + d.m[0].toDouble());
}

bool TPointRunner::Varied() const
{
    return PlannedDraws() > 0 && m_document.GeneEng1().StochasticVariance.toDouble() != 0;
}

std::uint64_t TPointRunner::PlannedDraws() const
{
    return GeneEng::PlannedDraws(m_document.GeneEng1(), m_document.RunGenerationLimit());
}

int TPointRunner::LastGeneration() const { return GeneEng::LastGeneration(m_document.RunGenerationLimit()); }

TRunSummary TPointRunner::Run(GeneEng::TUniformRandom &random)
{
    GeneEng::TGeneEng &engine = m_document.GeneEng1();
    m_program.Random = random;
    TRunSummary summary;
    try {
        engine.InitRun();
        const GeneEng::GenerationLoopResult loop = GeneEng::RunGenerations(engine, m_document.RunGenerationLimit());
        summary.generations = loop.generation;
        summary.converged = engine.Converged;
        if (loop.stopped) {
            summary.status = TRunStatus::Stopped;
            summary.message = GeneEng::StopMessage(loop);
        }
        const std::array<GeneEng::Extended, 3> values = Ecoform::SummaryValues(engine, loop.generation);
        for (int ne = 0; ne < NeCount; ++ne)
            summary.ne[ne] = static_cast<double>(values[ne]);
        if (m_summaryFrom != ReportSummaryFrom && !engine.Converged)
            summary.ne = HarmonicMeansOver(*engine.Data, m_summaryFrom, loop.generation);
    } catch (const GeneEng::FloatError &error) {
        summary = {TRunStatus::Failed, error.what(), 0, false, {}};
        summary.ne.fill(std::numeric_limits<double>::quiet_NaN());
    }
    random = m_program.Random;
    return summary;
}

const GeneEng::TGeneData &TPointRunner::Data() const { return *m_document.GeneEng1().Data; }

} // namespace Studies
