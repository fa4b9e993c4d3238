// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Ecoform/form/FormControls.h"
#include "Ecoform/form/PhiFromEdits.h"
#include "GeneEng/TGeneEng.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/form/TDocumentUser.h"
#include "Ecoform/report/ResultsReport.h"
#include "Ecoform/files/TFileSystem.h"

namespace Ecoform {

// What closing a window with unsaved work asks, followed by its caption.
inline constexpr char SaveFileQuestion[] = "Save the File ";

// What an edit's exit check (sValue1Change) came to.
enum class TExitCheck {
    Accepted,         // the text (if an edit was sent) rewritten in its format, phi panels and Run updated
    Rejected,         // the range message was shown and the edit emptied
    ConversionFailed, // an edit read by PhiFromEdits holds no number: error box, nothing changed
    FloatFailed,      // a zero denominator or an overflow: error box, nothing changed
    NotChecked,       // another check was under way (its own message box took the focus)
};

enum class TRunOutcome {
    NotStarted, // the focused edit's value was rejected, or Run is disabled
    Completed,
    Stopped,    // the results of the good generations were kept, then the error box
    Failed,     // the error box; nothing of the run was kept
};

struct TRunResult {
    TRunOutcome outcome = TRunOutcome::NotStarted;
    std::string message; // the error box's text for Stopped and Failed
};

// The breeding-group document without its window: the parameter form (edit
// texts, check states, what is shown, which commands are available), the
// results memo and the window's engine, with the window's handlers. The
// window binds its widgets to this and reads the state back after each call.
//
// Call Ecofrom1OnCreate once after construction, and FormActivate whenever
// the window becomes the active one. The user, the program's state and the
// file system are the caller's and must outlive the document.
class TEcoDocument {
public:
    TEcoDocument(TDocumentUser &user, TProgramState &program, TFileSystem &files);
    TEcoDocument(const TEcoDocument &) = delete;
    TEcoDocument &operator=(const TEcoDocument &) = delete;

    // Form state.
    const std::string &Text(TEdit edit) const;
    void SetText(TEdit edit, std::string text); // the program's own text, as good as checked
    // The user's change of an edit, however it came (keys, a paste, a screen
    // reader): its exit check is outstanding until sValue1Change(edit) or Run.
    void EnterText(TEdit edit, std::string text);
    bool CheckOutstanding(TEdit edit) const;
    bool Checked(TCheck check) const;
    void SetChecked(TCheck check, bool checked); // a change of state runs the box's handler
    bool Shown(TShown control) const; // of its own; CorrelationValue lies on StochasticPanel
    bool Enabled(TCommand command) const;
    const std::string &PhiCaption(TPhiPanel panel) const;
    // The phi panels without their TABs: "phi(m) = 7.931, phi(f) = 1.229, phi(w) = 0.975".
    std::string PhiValues() const;
    // Why Run is disabled: "Run button disabled: " and the phi values, and
    // for a value that shows as 0.000 or 1.000, that it lies just outside.
    std::string RunDisabledMessage() const;
    // "phi(m) lies just outside [0, 1]: 1.0000000000909" for a value out of
    // range that its caption rounds into it; empty for any other.
    std::string PhiJustOutside(TPhiPanel panel) const;
    const std::string &SummaryCaption(TSummary summary) const;
    // Under the summaries, while they are shown: what a negative or an
    // infinite size among the results means; empty when there is none.
    const std::string &SizesNote() const { return m_sizesNote; }

    // The results memo: one line after another, each ended by '\n'. Its
    // modified flag is the document's.
    const std::string &DataOutputText() const;
    // The same lines as the memo shows and prints them: joined by line
    // breaks, without the one that ends the last line.
    std::string MemoText() const;
    void SetMemoText(const std::string &text); // the user edited the results
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    const std::string &FileName() const { return m_fileName; }
    void SetFileName(std::string name) { m_fileName = std::move(name); }
    const std::string &Caption() const { return m_caption; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }

    // The report's separators, from the user's regional settings.
    void SetSeparators(std::string thousands, std::string decimal);

    GeneEng::TGeneEng &GeneEng1() { return m_engine; }
    const GeneEng::TGeneEng &GeneEng1() const { return m_engine; }
    TDocumentUser &User() { return m_user; }
    TProgramState &Program() { return m_program; }
    const TProgramState &Program() const { return m_program; }
    TFileSystem &Files() { return m_files; }

    // The limit a run of the form as it stands stops at: the program's
    // GenerationLimit while a variation mode is on, none otherwise.
    int RunGenerationLimit() const;

    // Handlers.
    TExitCheck sValue1Change(std::optional<TEdit> sender);
    void CyclesCheckBox1Click();
    void StochasticCheckBox1Click();
    void CorrelatedRadioButtonClick();
    void SetDefaultValues();
    void Ecofrom1OnCreate();
    void EcoForm1Cancel();
    void FormActivate();
    void TransferToEngine();

    // Run: first completes the exit check of the edit that has the focus and
    // of every edit whose check is outstanding, and runs only when all those
    // values were accepted and Run is enabled.
    TRunResult EcoForm1OK(std::optional<TEdit> focusedEdit = std::nullopt);
    // What Run does before it runs, for the commands that take the form as
    // Run would (the studies): true when Run would start now.
    bool ReadyToRun(std::optional<TEdit> focusedEdit = std::nullopt);

    // Appends the report of the engine's generations 1 .. GenerationsRun to
    // the memo, fills the summary captions and makes the results available.
    void ShowResults();

    // The close prompt: true when the window may close. A modified document
    // asks SaveFileQuestion + caption; after Yes it may close only when the
    // save completed.
    bool AskSaveFile();

    // Document files, defined beside their readers and writers. The saves
    // return whether the file was written; the loads whether it was read.
    bool FileSaveItemClick();
    bool FileSaveAsItemClick();
    bool LoadTable(const std::string &name);
    bool LoadBaseValues(const std::string &name);
    bool LoadAllValues(const std::string &name);
    // File Open: the load that the name's extension chooses. A chart name
    // holds no document but its chart, which opens in a chart window of its
    // own; given one here, the file is read with all its values, the way a
    // save under a chart name writes them.
    bool LoadFile(const std::string &name);
    void ShowLoadedValues();

private:
    TRunResult RunModel();
    void WritePendingReport() const;
    void ClearMemo();
    void SetResultCommands(bool enabled);
    void ShowPhiPanels(const TPhi &phi);
    TPhi PhiOfTexts();
    GeneEng::Real6 LenientValue(TEdit edit);
    const std::array<std::string, 3> &PhiCaptions() const;
    void ShowGenerationTime(bool shown);
    bool ModeBoxClick(TCheck box, TShown panel, bool &engineSwitch, TCheck otherBox);

    TDocumentUser &m_user;
    TProgramState &m_program;
    TFileSystem &m_files;
    GeneEng::TGeneEng m_engine;
    TEditTexts m_texts;
    std::array<bool, CheckCount> m_checked{};
    std::array<bool, ShownCount> m_shown{};
    std::array<bool, CommandCount> m_enabled{};
    std::array<GeneEng::Real6, 3> m_phi{}; // what the phi panels show
    mutable std::array<std::string, 3> m_phiCaptions;
    mutable bool m_phiCaptionsStale = false;
    std::array<std::string, 3> m_summaryCaptions;
    std::string m_sizesNote;
    // The memo's lines. The report of the last ShowResults is written into
    // them only once something reads them: a run whose report nobody shows
    // (a runner's table, a study) does not pay for its text.
    mutable std::string m_dataOutput;
    struct TPendingReport {
        TReportSeries series; // as they stood, so that a later run or load changes nothing of it
        int generationsRun = 0;
    };
    mutable std::unique_ptr<TPendingReport> m_pendingReport;
    bool m_modified = false;
    std::string m_fileName;
    std::string m_caption;
    std::string m_thousandsSeparator = ",";
    std::string m_decimalSeparator = ".";
    bool m_checking = false;
    // A study types thousands of values into one or two edits of a form
    // whose other texts stand still: what was read from a text is kept with
    // it, and read again only once the text is another.
    struct TPhiRead {
        std::array<std::string, PhiEdits.size()> texts;
        TPhi phi;
    };
    std::optional<TPhiRead> m_phiRead;
    struct TLenientRead {
        std::string text;
        GeneEng::Real6 value;
    };
    std::array<std::optional<TLenientRead>, EditCount> m_lenientRead;
    std::array<bool, EditCount> m_outstanding{};
};

} // namespace Ecoform
