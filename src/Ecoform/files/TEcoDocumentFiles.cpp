// SPDX-License-Identifier: GPL-3.0-or-later
// The document files side of TEcoDocument: Save, Save As and the loads.

#include "Ecoform/form/TEcoDocument.h"

#include <array>
#include <cerrno>
#include <utility>

#include "Ecoform/files/DocumentFormats.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/files/DocumentSaving.h"
#include "Ecoform/files/FileError.h"
#include "Ecoform/files/TDocumentReader.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/report/NumberText.h"
#include "GeneEng/GenerationLoop.h"

namespace Ecoform {

namespace {

using GeneEng::FirstSizeGeneration;
using GeneEng::MaxGeneration;
using GeneEng::Real6;
using GeneEng::TGeneData;
using GeneEng::TGeneEng;

constexpr const char *FirstSaveAsName = "Varnhol1.Eco";

// The extension that a file type of the Save As dialog adds to a bare name.
std::string ExtensionOfMask(const std::string &mask)
{
    for (const char *known : {"*.TAB", "*.BAS", "*.ECO"})
        if (mask == known)
            return mask.substr(1);
    return {};
}

using TReader = void (*)(std::string_view, TGeneEng &);

// What is read before a failure stays in the engine, the generation count
// included; the failure is shown. The form does not show what was read, and a
// Run takes everything from the form but the switches that follow their boxes
// at a click: those go back to the boxes, so that the next Run computes what
// the form shows.
bool ReadDocument(const std::string &name, TReader reader, TEcoDocument &document)
{
    TGeneEng &engine = document.GeneEng1();
    try {
        std::string text;
        if (const int error = document.Files().ReadAll(name, text))
            throw FileError::FromErrno(error);
        if (TDocumentReader(text).OnlyWhiteSpaceLeft())
            throw FileError::NoValues();
        reader(text, engine);
        document.Program().GenerationsRun = engine.Data->GenCount;
        return true;
    } catch (const FileError &error) {
        document.Program().GenerationsRun = engine.Data->GenCount;
        engine.CyclesOn = document.Checked(TCheck::CyclesCheckBox);
        engine.StochasticOn = document.Checked(TCheck::StochasticCheckBox);
        engine.CorrelatedOn = document.Checked(TCheck::CorrelatedCheckButton);
        document.User().ShowError(error.what());
        return false;
    }
}

// The summary the saved run showed, from the loaded sizes. A run without
// variation ends before generation 250 only at equilibrium or when its
// correlations saturate, and the sizes of its last generation tell which; a
// table carries no switches, so its run may have had variation.
void ShowLoadedResults(TEcoDocument &document, bool switchesLoaded)
{
    TGeneEng &engine = document.GeneEng1();
    const int last = document.Program().GenerationsRun;
    engine.Converged = switchesLoaded && !engine.CyclesOn && !engine.StochasticOn && last >= FirstSizeGeneration
                       && last < MaxGeneration && engine.EquilibriumAt(last);
    engine.HarmonicMeansFromSeries(last);
    document.ShowResults();
}

void FinishLoad(TEcoDocument &document, const std::string &name)
{
    document.SetFileName(name);
    document.SetModified(false);
}

void ShowLoadedValue(TEcoDocument &document, TEdit edit, Real6 value)
{
    document.SetText(edit, FormatFloat23(value));
    document.sValue1Change(edit);
}

struct TLoadedFlag {
    TCheck check;
    bool TGeneEng::*flag;
};

void ShowLoadedFlags(TEcoDocument &document, const std::array<TLoadedFlag, 6> &flags)
{
    for (const auto &[check, flag] : flags)
        document.SetChecked(check, document.GeneEng1().*flag);
}

} // namespace

bool TEcoDocument::FileSaveItemClick()
{
    if (m_fileName.empty())
        return FileSaveAsItemClick();
    try {
        SaveDocument(m_files, m_fileName, m_engine, m_program.GenerationsRun);
    } catch (const FileError &error) {
        m_user.ShowError(error.what());
        return false;
    }
    m_modified = false;
    return true;
}

bool TEcoDocument::FileSaveAsItemClick()
{
    const TBusyCursor busy(m_user);

    const std::string remembered = m_fileName;
    const auto answer = m_user.AskSaveAsName(m_fileName.empty() ? FirstSaveAsName : m_fileName);
    if (!answer)
        return false;
    if (answer->fileName.empty()) {
        m_user.ShowError(FileError::FromErrno(EINVAL).what());
        return false;
    }
    m_fileName = answer->fileName;
    if (ExtensionOf(m_fileName).empty())
        m_fileName += ExtensionOfMask(answer->typeMask);
    if (m_files.Exists(m_fileName)
        && !m_user.AskYesNo(TDocumentUser::TQuestion::Information, "Replace existing " + m_fileName)) {
        m_fileName = remembered;
        return false;
    }
    m_caption = NamePartOf(m_fileName);
    return FileSaveItemClick();
}

bool TEcoDocument::LoadBaseValues(const std::string &name)
{
    if (!ReadDocument(name, ReadBaseValues, *this))
        return false;
    ShowLoadedValues();
    FinishLoad(*this, name);
    return true;
}

bool TEcoDocument::LoadAllValues(const std::string &name)
{
    if (!ReadDocument(name, ReadAllValues, *this))
        return false;
    ShowLoadedValues();
    ShowLoadedResults(*this, true);
    FinishLoad(*this, name);
    return true;
}

bool TEcoDocument::LoadTable(const std::string &name)
{
    if (!ReadDocument(name, ReadTable, *this))
        return false;
    ShowLoadedResults(*this, false);
    FinishLoad(*this, name);
    return true;
}

bool TEcoDocument::LoadFile(const std::string &name)
{
    switch (KindOf(name)) {
    case DocumentKind::ResultsTable:
        return LoadTable(name);
    case DocumentKind::BaseValues:
        return LoadBaseValues(name);
    case DocumentKind::Chart:
    case DocumentKind::AllValues:
        break;
    }
    return LoadAllValues(name);
}

// Every exit check runs, whatever the one before came to, so that the form
// ends up agreeing with the switches the file set.
void TEcoDocument::ShowLoadedValues()
{
    const TGeneData &data = *m_engine.Data;
    SetText(TEdit::GenerationTime, std::to_string(m_program.GenerationsRun));
    sValue1Change(TEdit::GenerationTime);

    const std::pair<TEdit, int> baseValues[] = {
        {TEdit::GroupSize, TGeneData::sIndex},
        {TEdit::Females, TGeneData::nIndex},
        {TEdit::Males, TGeneData::mIndex},
        {TEdit::ProgenyNumber, TGeneData::kIndex},
        {TEdit::ProgenyVariance, TGeneData::vkIndex},
        {TEdit::MaleProgeny, TGeneData::pIndex},
        {TEdit::MaleProgenyVariance, TGeneData::vpIndex},
        {TEdit::FemaleMates, TGeneData::bIndex},
        {TEdit::FemaleMatesVariance, TGeneData::vbIndex},
        {TEdit::MaleDispersal, TGeneData::dmIndex},
        {TEdit::FemaleDispersal, TGeneData::dfIndex},
    };
    for (const auto &[edit, series] : baseValues)
        ShowLoadedValue(*this, edit, data[series][0]);

    SetChecked(TCheck::CyclesCheckBox, m_engine.CyclesOn);
    if (m_engine.CyclesOn) {
        ShowLoadedValue(*this, TEdit::CyclePeriod, m_engine.CyclePeriod);
        ShowLoadedValue(*this, TEdit::CycleScale, m_engine.CycleScale);
        ShowLoadedFlags(*this, {{{TCheck::CycleNCheck, &TGeneEng::CycleN},
                                 {TCheck::CycleMCheck, &TGeneEng::CycleM},
                                 {TCheck::CyclePCheck, &TGeneEng::CycleP},
                                 {TCheck::CycleBCheck, &TGeneEng::CycleB},
                                 {TCheck::CycleDMCheck, &TGeneEng::CycleDM},
                                 {TCheck::CycleDFCheck, &TGeneEng::CycleDF}}});
    }

    SetChecked(TCheck::StochasticCheckBox, m_engine.StochasticOn);
    if (m_engine.StochasticOn) {
        // The edit holds percent, the engine a fraction; a fraction too large
        // to store as percent fails this value alone, as its exit check would.
        try {
            ShowLoadedValue(*this, TEdit::StochasticVariance,
                            Real6(100 * GeneEng::Extended(m_engine.StochasticVariance)));
        } catch (const GeneEng::FloatError &error) {
            m_user.ShowError(error.what());
        }
        SetChecked(TCheck::CorrelatedCheckButton, m_engine.CorrelatedOn);
        if (m_engine.CorrelatedOn)
            ShowLoadedValue(*this, TEdit::CorrelationValue, m_engine.CorrelationValue);
        ShowLoadedFlags(*this, {{{TCheck::StochasticNCheck, &TGeneEng::StochasticN},
                                 {TCheck::StochasticMCheck, &TGeneEng::StochasticM},
                                 {TCheck::StochasticPCheck, &TGeneEng::StochasticP},
                                 {TCheck::StochasticBCheck, &TGeneEng::StochasticB},
                                 {TCheck::StochasticDMCheck, &TGeneEng::StochasticDM},
                                 {TCheck::StochasticDFCheck, &TGeneEng::StochasticDF}}});
    }
}

} // namespace Ecoform
