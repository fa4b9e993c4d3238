// SPDX-License-Identifier: GPL-3.0-or-later
// The lenient conversions, alone and as an edit's exit check uses them. The
// first byte chooses the edit, the rest is the text typed into it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "DisplayRoundTrip.h"
#include "DocumentedMessages.h"
#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/EditRanges.h"
#include "Ecoform/form/TEcoDocument.h"
#include "FuzzChecks.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Ecoform::TEdit;
using Ecoform::TExitCheck;
using Ecoform::TPhiPanel;
using Fuzz::Require;
using GeneEng::Real6;

void RequireLenientValues(const std::string &text)
{
    const Real6 value = Ecoform::LenientReal(text);
    if (value != Real6()) {
        Require(Ecoform::StrictReal(text) == value, "a number the lenient conversion finds is the strict one's too", text);
        Fuzz::RequireDisplayRoundTrip(value);
    }
    const std::int16_t integer = Ecoform::LenientInt(text);
    if (integer != 0)
        Require(Ecoform::LenientReal(text) == Real6(integer), "an integer text is the same real", text);
}

std::string PhiCaptions(const Ecoform::TEcoDocument &document)
{
    return document.PhiCaption(TPhiPanel::phimPanel) + document.PhiCaption(TPhiPanel::phifPanel)
           + document.PhiCaption(TPhiPanel::phiwPanel);
}

// Leaving the edit again with the text its check wrote changes nothing, as
// long as the value shown lies within the bounds.
void RequireExitCheckSettles(TEdit edit, const std::string &text)
{
    EcoformTesting::FakeDocumentUser user;
    Ecoform::TProgramState program;
    Ecoform::TMemoryFileSystem files;
    Ecoform::TEcoDocument document(user, program, files);
    document.Ecofrom1OnCreate();
    document.SetText(edit, text);
    const TExitCheck first = document.sValue1Change(edit);
    for (const std::string &error : user.errors)
        Require(Fuzz::IsExitCheckError(error), "a refused text gets an exit-check message", error);
    for (const auto &[edit, message] : user.rangeMessages)
        Require(Fuzz::IsRangeMessage(message), "a value out of range gets a range message", message);
    if (first == TExitCheck::Rejected)
        Require(document.Text(edit).empty(), "a rejected value empties its edit");
    if (first != TExitCheck::Accepted)
        return;

    const std::string shown = document.Text(edit);
    const std::string phi = PhiCaptions(document);
    const Ecoform::TEditRange range = Ecoform::RangeOf(edit, [&document] {
        Ecoform::TEditTexts texts;
        for (int e = 0; e < Ecoform::EditCount; ++e)
            texts[e] = document.Text(static_cast<TEdit>(e));
        return texts;
    }());
    const Real6 value = Ecoform::LenientReal(shown);
    if (GeneEng::Extended(value) < range.low || GeneEng::Extended(value) > range.high)
        return;
    Require(document.sValue1Change(edit) == TExitCheck::Accepted, "a shown value within its bounds is accepted again", shown);
    Require(Fuzz::ShowsTheSame(document.Text(edit), shown), "a shown value is shown the same when checked again",
            shown + " shown again as " + document.Text(edit));
    Require(PhiCaptions(document) == phi, "checking a shown value again leaves the phi panels", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // An edit's text comes from a widget or an argument: it holds no NUL.
    const char *typed = reinterpret_cast<const char *>(data) + 1;
    const std::string text(typed, strnlen(typed, size - 1));
    try {
        RequireLenientValues(text);
    } catch (const GeneEng::FloatError &) {
        // beyond the stored range: the exit check reports it
    }
    RequireExitCheckSettles(static_cast<TEdit>(data[0] % Ecoform::EditCount), text);
    return 0;
}
