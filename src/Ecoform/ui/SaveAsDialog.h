// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/TDocumentUser.h"

#include <optional>

class QString;
class QWidget;

namespace Ecoform {

class TDialogs;

// The "Save As ..." file dialog with the four document types. It never asks
// about replacing a file itself: the document asks "Replace existing ".
std::optional<TDocumentUser::TSaveAsAnswer> AskSaveAsName(TDialogs &dialogs, QWidget *parent,
                                                          const QString &initialName);

// The mask of a filter entry such as "Tables (*.TAB)": "*.TAB".
QString MaskOfFilter(const QString &filter);

} // namespace Ecoform
