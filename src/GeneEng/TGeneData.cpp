// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGeneData.h"

namespace GeneEng {

// Turns a series number into a member of the data block through a table of member pointers that
// both forms of operator[] read. The entries must keep the order of the Index enumeration, where
// 19 is F, and callers must pass 0 to 27.
const std::array<TGeneData::Member, SeriesCount> &TGeneData::members()
{
    static const std::array<Member, SeriesCount> list = {
        &TGeneData::s, &TGeneData::n, &TGeneData::m, &TGeneData::k, &TGeneData::vk,
        &TGeneData::p, &TGeneData::vp, &TGeneData::b, &TGeneData::vb, &TGeneData::kp,
        &TGeneData::dm, &TGeneData::df, &TGeneData::zm, &TGeneData::zn,
        &TGeneData::Reserved14, &TGeneData::Reserved15,
        &TGeneData::phif, &TGeneData::phiw, &TGeneData::phim,
        &TGeneData::F, &TGeneData::Theta, &TGeneData::Alpha,
        &TGeneData::Fis, &TGeneData::Fit, &TGeneData::Fst,
        &TGeneData::NeI, &TGeneData::Net, &TGeneData::Nea,
    };
    return list;
}

} // namespace GeneEng
