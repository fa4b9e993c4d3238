// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Ecoform/form/FormControls.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/form/TEcoDocument.h"
#include "GeneEng/UniformRandom.h"
#include "LateSummary.h"
#include "RunSummary.h"
#include "StudyForm.h"

namespace Studies {

// A value typed into one edit of the form, as a user types it before
// leaving the edit.
struct TTypedValue {
    Ecoform::TEdit edit = Ecoform::TEdit::GroupSize;
    std::string text;

    friend bool operator==(const TTypedValue &, const TTypedValue &) = default;
};

// One study worker's document: the form of a point, checked and transferred
// by the document core exactly as a Run would, and its engine run by the
// shared generation loop. It has a program state of its own, so it touches
// neither the program's random source, GenerationsRun nor any window. Not
// for use by two threads at once.
class TPointRunner {
public:
    TPointRunner();
    TPointRunner(const TPointRunner &) = delete;
    TPointRunner &operator=(const TPointRunner &) = delete;
    ~TPointRunner();

    // Puts `form` into the document as Run finds it, then types each value
    // into its edit in the order given, each followed by that edit's exit
    // check, and transfers the form to the engine. Returns the form's own
    // message where it refuses the point - a range message, a conversion
    // error, "Run button disabled: ..." (the form's own when nothing is
    // typed) - or nothing when Run would start.
    std::optional<std::string> Prepare(const TStudyForm &form, std::span<const TTypedValue> typed = {});

    // After Prepare: the texts the form holds now (the checks rewrite them).
    const std::string &Text(Ecoform::TEdit edit) const;
    // After a Prepare that returned nothing: s (n + m), the census number
    // of adults of generation 0, as the transfer read the form.
    double Census() const;
    // Whether runs of this form differ from one another: they draw random
    // numbers and the stochastic variance is not 0.
    bool Varied() const;
    // The draws a run takes when it is not stopped early and draws no zero.
    std::uint64_t PlannedDraws() const;
    // The last generation a run can reach.
    int LastGeneration() const;

    // One press of Run on the prepared form with `random` as the program's
    // source: on return `random` stands where the next press would start.
    TRunSummary Run(GeneEng::TUniformRandom &random);

    // A run without equilibrium is summarised by its harmonic means from
    // this generation on (3 .. 250).
    void SetSummaryFrom(int generation) { m_summaryFrom = generation; }

    // After Run: the engine's series of generations 0 .. the summary's
    // `generations` (nothing of a failed run).
    const GeneEng::TGeneData &Data() const;

private:
    class TQuietUser;
    class TNoFiles;

    std::optional<std::string> Check(Ecoform::TEdit edit);

    std::unique_ptr<TQuietUser> m_user;
    std::unique_ptr<TNoFiles> m_files;
    Ecoform::TProgramState m_program;
    Ecoform::TEcoDocument m_document;
    // What the document was last prepared with, so that a worker running
    // many replicates of one point prepares it once.
    std::optional<TStudyForm> m_form;
    std::vector<TTypedValue> m_typed;
    std::size_t m_accepted = 0; // of m_typed, from the first, by their checks
    std::optional<std::string> m_refusal;
    int m_summaryFrom = ReportSummaryFrom;
};

// The random source as the program's stands before its (draws + 1)-th draw.
inline GeneEng::TUniformRandom RandomAtDraw(std::uint64_t draws)
{
    GeneEng::TUniformRandom random;
    random.Skip(draws);
    return random;
}

} // namespace Studies
