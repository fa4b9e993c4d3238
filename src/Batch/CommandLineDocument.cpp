// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineDocument.h"

#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/QuotedText.h"

namespace Batch {

namespace {

// Drives one document window without a screen, turning each step that goes wrong into an exit
// status and printed lines. Open creates and activates the form, loads FILE if there is one, and
// applies the changes one by one, stopping at the first that is refused. Messages collect in
// m_user, and PrintMessages takes them out and writes them to the error stream behind the
// program's name.
constexpr const char *FirstWindowCaption = "Breeding Group Data -- 1";

} // namespace

// m_document is built from m_user and m_program, so both must stay declared before it in the
// class. The error stream is kept by reference and must outlive this object.
TCommandLineDocument::TCommandLineDocument(std::string_view program, Ecoform::TFileSystem &files, std::ostream &err)
    : m_programName(program), m_err(err), m_document(m_user, m_program, files)
{
}

int TCommandLineDocument::Open(const std::optional<std::string> &file, const std::vector<TFormChange> &changes)
{
    // Tested before the form is created, so a chart file is refused without touching the document.
    if (file && Ecoform::KindOf(*file) == Ecoform::DocumentKind::Chart) {
        PrintLine(Ecoform::QuotedText(*file) + " is a chart file, not a document");
        return Refused;
    }
    m_document.Ecofrom1OnCreate();
    m_document.SetCaption(FirstWindowCaption);
    m_document.FormActivate();
    if (file && !Load(*file))
        return Failure;
    // The order matters, since each change meets the form as FILE and the earlier changes left it.
    // Those made before a refused one are not undone.
    for (const TFormChange &change : changes)
        if (!ApplyChange(change))
            return Refused;
    return Success;
}

// The exit checks' messages of a load that went through are warnings: the
// window shows them and goes on.
bool TCommandLineDocument::Load(const std::string &file)
{
    // Set before the load, so the caption names the file even if LoadFile fails.
    m_document.SetCaption(std::string(Ecoform::NamePartOf(file)));
    const bool loaded = m_document.LoadFile(file);
    PrintMessages(loaded ? "warning: " : "", Ecoform::QuotedText(file));
    return loaded;
}

bool TCommandLineDocument::ApplyChange(const TFormChange &change)
{
    // Setting a box cannot be refused here. Messages it may raise are not printed at this point
    // but wait in m_user for the next PrintMessages or TakeMessages.
    if (const auto *check = std::get_if<TSetCheck>(&change)) {
        m_document.SetChecked(check->check, check->checked);
        return true;
    }
    const auto &set = std::get<TSetEdit>(change);
    const std::string edit(Ecoform::ControlName(set.edit));
    // GenerationTime's own integer check refuses a text that is no number.
    if (set.edit != Ecoform::TEdit::GenerationTime && !Ecoform::IsStrictNumber(set.text)) {
        // Returns before SetText, so a text that is no number never reaches the edit.
        PrintLine(edit + ": " + Ecoform::ConversionError(set.text).what());
        return false;
    }
    m_document.SetText(set.edit, set.text);
    // SetText only fills the edit; this call runs its exit check, which decides whether the change
    // stands. Its messages are printed in both cases, so an accepted value can still produce
    // lines.
    const bool accepted = m_document.sValue1Change(set.edit) == Ecoform::TExitCheck::Accepted;
    PrintMessages("", edit);
    return accepted;
}

std::string TCommandLineDocument::PhiValues() const { return m_document.PhiValues(); }

void TCommandLineDocument::PrintMessages(std::string_view kind, std::string_view subject)
{
    for (const std::string &message : m_user.TakeMessages(subject))
        PrintLine(std::string(kind) + message);
}

void TCommandLineDocument::PrintLine(std::string_view line)
{
    m_err << Prefix() << line << '\n';
}

std::string TCommandLineDocument::Prefix() const
{
    return m_programName.empty() ? std::string() : m_programName + ": ";
}

void TCommandLineDocument::PrintLines(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        PrintLine(line);
}

} // namespace Batch
