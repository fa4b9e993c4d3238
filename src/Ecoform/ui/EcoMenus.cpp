// SPDX-License-Identifier: GPL-3.0-or-later
#include "EcoMenus.h"

#include "FileMenu.h"

namespace Ecoform {

// Builds the document window's File, Edit and Chart menus from short item lists and gathers their
// actions in one array. The same menus.items goes to each builder, which fills the slots of the
// commands in its own list, so listing a command twice would replace its first action. The shared
// items must already be built, as the File menu takes their actions in.
TEcoMenus BuildEcoMenus(QWidget *window, const TSharedFileItems &shared)
{
    using Item = TMenuItem<TCommand>;
    const Item separator{};
    TEcoMenus menus{};
    // BuildFileMenu inserts the shared items before the first item listed here, so Save comes
    // directly after Close.
    menus.file = BuildFileMenu(window, shared,
                               {
                                   Item{TCommand::FileSaveItem, "&Save", "Save current file", QKeySequence::Save},
                                   Item{TCommand::FileSaveAsItem, "Save &As...", "Save current file as...",
                                        QKeySequence::SaveAs, SaveAsKey},
                                   separator,
                                   Item{TCommand::Print1, "&Print ...", "Print Current Results", QKeySequence::Print},
                                   Item{TCommand::PrintPreview1, "Print Pre&view ...", "Preview Current Results"},
                                   Item{TCommand::PrintSetup1, "P&rint Setup ...", "Setup Printer"},
                               },
                               menus.items);
    menus.edit = BuildMenu(window, "Edit1", "&Edit", "",
                           {
                               Item{TCommand::CutItem, "Cu&t", "Cut to clipboard", QKeySequence::Cut},
                               Item{TCommand::CopyItem, "&Copy", "Copy to clipboard", QKeySequence::Copy},
                               Item{TCommand::PasteItem, "&Paste", "Paste from clipboard", QKeySequence::Paste},
                               separator,
                               Item{TCommand::SelectAll1, "&Select All", "Select All Results",
                                    QKeySequence::SelectAll},
                               separator,
                               Item{TCommand::Font1, "&Font", "Change Font for Results"},
                           },
                           menus.items);
    menus.chart = BuildMenu(
        window, ObjectName(TCommand::Chart1), "&Chart", "",
        {
            Item{TCommand::GeneCorrelations1, "&Gene Correlations", "Create Chart of Gene Correlations"},
            Item{TCommand::FixationIndices1, "&Fixation Indices", "Create Chart of Fixation Indices"},
            Item{TCommand::EffectiveSizes1, "&Effective Sizes", "Create Chart of Effective Sizes"},
        },
        menus.items);
    // BuildMenu stores the actions of the items but not the menu's own, so that one is added here.
    // Code that works by command can then enable or disable the whole Chart menu like a single
    // item.
    menus.items[Index(TCommand::Chart1)] = menus.chart->menuAction();
    return menus;
}

} // namespace Ecoform
