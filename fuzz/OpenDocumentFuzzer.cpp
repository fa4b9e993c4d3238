// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the input as a document file of one kind, the way File Open does.
// A file that loads is saved, and the saved file must load again to the
// values it holds and save to the same bytes.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "DocumentedMessages.h"
#include "Ecoform/form/Conversions.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/report/NumberText.h"
#include "Ecoform/form/TEcoDocument.h"
#include "FuzzChecks.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/TMemoryFileSystem.h"

#ifndef QUILLMERE_FUZZ_EXTENSION
#error "Build this target once per document kind, with QUILLMERE_FUZZ_EXTENSION its extension"
#endif

namespace {

using Ecoform::DocumentKind;
using Ecoform::TEcoDocument;
using Fuzz::Require;
using GeneEng::Real6;
using GeneEng::TGeneData;
using GeneEng::TGeneEng;

// Extension has to stay above Kind, because constants of one source file are initialized in the
// order they are written and Kind is computed from it.
const std::string Extension = QUILLMERE_FUZZ_EXTENSION;
const DocumentKind Kind = Ecoform::KindOf("x" + Extension);

// A new document window, created and activated, with a file opened into it.
struct TOpenedWindow {
    // The document is constructed with references to user and program, so both are declared before
    // it. They are then built first and destroyed last.
    EcoformTesting::FakeDocumentUser user;
    Ecoform::TProgramState program;
    TEcoDocument document;
    bool loaded = false;

    TOpenedWindow(const std::string &name, Ecoform::TFileSystem &files) : document(user, program, files)
    {
        document.Ecofrom1OnCreate();
        document.FormActivate();
        loaded = document.LoadFile(name);
    }
};

void RequireFailedCleanly(const TOpenedWindow &window)
{
    // Require aborts when it fails, so this count also guarantees that front() below has an
    // element to return.
    Require(window.user.errors.size() == 1, "a failed load shows one message");
    Require(Fuzz::IsFileMessage(window.user.errors.front()), "a failed load shows a file message",
            window.user.errors.front());
    Require(window.document.FileName().empty(), "a failed load sets no file name");
    Require(window.document.DataOutputText().empty(), "a failed load writes no report");
}

void RequireLoaded(const TOpenedWindow &window, const std::string &name)
{
    const TEcoDocument &document = window.document;
    const int generations = document.GeneEng1().Data->GenCount;
    Require(generations >= 0 && generations <= GeneEng::MaxGeneration, "the generation count fits the series",
            std::to_string(generations));
    Require(window.program.GenerationsRun == generations, "a load sets GenerationsRun to its count");
    Require(document.FileName() == name && !document.Modified(), "a load names the document, unmodified");
    // The test is an equivalence and works both ways: base values must leave the report empty, and
    // every other kind must fill it.
    Require(document.DataOutputText().empty() == (Kind == DocumentKind::BaseValues),
            "a load writes a report exactly when the file holds results");
    // A load can succeed and still have messages to show: single values may be refused or lie out
    // of range without failing the file. These messages are therefore checked for their wording,
    // not for their absence.
    for (const std::string &error : window.user.errors)
        Require(Fuzz::IsExitCheckError(error), "a loaded value is refused with an exit-check message", error);
    for (const auto &[edit, message] : window.user.rangeMessages)
        Require(Fuzz::IsRangeMessage(message), "a loaded value out of range gets a range message", message);
}

// The value that a written real reads back as.
Real6 AsWritten(Real6 value)
{
    // Writing keeps three decimals, so a saved value has to be rounded the same way before it is
    // compared. A value of 2.6504 is written "2.650" and can come back only as 2.65.
    return Ecoform::StrictReal(Ecoform::FormatFixed(value, 3));
}

void RequireSameReal(Real6 reloaded, Real6 saved, const char *what)
{
    // The comparison is exact, without a tolerance. Only the saved side is rounded, because the
    // reloaded value already comes from a three-decimal text.
    Require(reloaded == AsWritten(saved), what,
            Ecoform::FormatFixed(reloaded, 3) + " read back, " + Ecoform::FormatFixed(saved, 3) + " written");
}

void RequireSameParameters(const TGeneEng &reloaded, const TGeneEng &saved)
{
    // Index 0 of each series is its base value. Later generations are left to the comparison of
    // the saved texts.
    for (const int series : {TGeneData::sIndex, TGeneData::nIndex, TGeneData::mIndex, TGeneData::kIndex,
                             TGeneData::vkIndex, TGeneData::pIndex, TGeneData::vpIndex, TGeneData::bIndex,
                             TGeneData::vbIndex, TGeneData::dmIndex, TGeneData::dfIndex})
        RequireSameReal((*reloaded.Data)[series][0], (*saved.Data)[series][0], "a base value reads back");
    Require(reloaded.CyclesOn == saved.CyclesOn && reloaded.StochasticOn == saved.StochasticOn,
            "the variation switches read back");
    // The switches were just found equal, so testing the saved one speaks for both. With cycles
    // off, nothing is required of the period, the scale or the flags.
    if (saved.CyclesOn) {
        RequireSameReal(reloaded.CyclePeriod, saved.CyclePeriod, "CyclePeriod reads back");
        RequireSameReal(reloaded.CycleScale, saved.CycleScale, "CycleScale reads back");
        Require(reloaded.CycleN == saved.CycleN && reloaded.CycleM == saved.CycleM && reloaded.CycleP == saved.CycleP
                    && reloaded.CycleB == saved.CycleB && reloaded.CycleDM == saved.CycleDM
                    && reloaded.CycleDF == saved.CycleDF,
                "the cycle flags read back");
    }
    // The same holds here, with one more level: CorrelationValue is compared only when the
    // stochastic and the correlation switch are both on.
    if (saved.StochasticOn) {
        RequireSameReal(reloaded.StochasticVariance, saved.StochasticVariance, "StochasticVariance reads back");
        Require(reloaded.CorrelatedOn == saved.CorrelatedOn, "the correlation switch reads back");
        if (saved.CorrelatedOn)
            RequireSameReal(reloaded.CorrelationValue, saved.CorrelationValue, "CorrelationValue reads back");
        Require(reloaded.StochasticN == saved.StochasticN && reloaded.StochasticM == saved.StochasticM
                    && reloaded.StochasticP == saved.StochasticP && reloaded.StochasticB == saved.StochasticB
                    && reloaded.StochasticDM == saved.StochasticDM && reloaded.StochasticDF == saved.StochasticDF,
                "the stochastic flags read back");
    }
}

// The rows are compared as the saved bytes; the few parameters one by one.
void RequireSameValues(const TGeneEng &reloaded, const TGeneEng &saved)
{
    // The count is compared for every kind, but a results table is not held to its parameters,
    // which may differ after a reload without failing here.
    Require(reloaded.Data->GenCount == saved.Data->GenCount, "the generation count reads back");
    if (Kind != DocumentKind::ResultsTable)
        RequireSameParameters(reloaded, saved);
}

// A small negative value is written "-0.000" and reads back as 0.
std::string WithoutNegativeZeros(std::string text)
{
    // Each search starts again at the current position. After an erase that position holds the "0"
    // that followed the sign, and otherwise ++at steps past the sign, so the same match is never
    // found twice.
    for (std::size_t at = text.find("-0.000"); at != std::string::npos; at = text.find("-0.000", at)) {
        // The match must stand alone between white space or the ends of the text. In "-0.0004" a
        // digit follows the six characters, so the sign stays. The casts are needed because
        // isspace is undefined for negative char values.
        const bool wholeNumber = (at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1])))
                                 && (at + 6 == text.size() || std::isspace(static_cast<unsigned char>(text[at + 6])));
        if (wholeNumber)
            text.erase(at, 1);
        else
            ++at;
    }
    return text;
}

std::string Save(TEcoDocument &document, Ecoform::TMemoryFileSystem &fileSystem, const std::string &name)
{
    // The name is changed before saving, so that the save goes to the new name and the opened
    // input stays as it was.
    document.SetFileName(name);
    Require(document.FileSaveItemClick(), "a loaded document can be saved");
    Require(!document.Modified(), "a save clears the modified state");
    // The count is two after the second save as well, since that one overwrites the first saved
    // file. A temporary file left behind would make it three.
    Require(fileSystem.files.size() == 2, "a save leaves nothing but the opened and the saved file");
    // The text is returned as a copy, so the first save can still be compared after the second has
    // overwritten the file.
    return fileSystem.files.at(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Fuzzed names and contents never reach the disk.
    Ecoform::TMemoryFileSystem fileSystem;
    const std::string opened = "opened" + Extension;
    const std::string saved = "saved" + Extension;
    fileSystem.files[opened].assign(reinterpret_cast<const char *>(data), size);

    TOpenedWindow first(opened, fileSystem);
    if (!first.loaded) {
        // A refused input is a valid outcome, provided that the window shows it properly and is
        // otherwise left untouched.
        RequireFailedCleanly(first);
        return 0;
    }
    RequireLoaded(first, opened);
    const std::string savedText = Save(first.document, fileSystem, saved);

    // The second window has its own user and program state, so whatever it holds must come from
    // the saved file and not from the first load.
    TOpenedWindow second(saved, fileSystem);
    // The detail is evaluated even when the load succeeded, and then errors may be empty, so
    // front() needs the guard.
    Require(second.loaded, "a saved document loads again", second.user.errors.empty() ? "" : second.user.errors.front());
    RequireLoaded(second, saved);
    RequireSameValues(second.document.GeneEng1(), first.document.GeneEng1());
    const std::string resavedText = Save(second.document, fileSystem, saved);
    // Both texts are normalized because the first save may hold a sign that the second cannot:
    // -0.0003 is written "-0.000", loads as 0 and is written "0.000".
    Require(WithoutNegativeZeros(resavedText) == WithoutNegativeZeros(savedText),
            "a reloaded document saves to the same bytes", savedText + "\n---- saved again as\n" + resavedText);
    return 0;
}
