#include "EcoMenus.h"

#include "MenuBuilder.h"

namespace Ecoform {

TEcoMenus BuildEcoMenus(QWidget *window)
{
    TEcoMenus menus{};
    menus.file = BuildMenu(window, "File1", "&File", "File related commands",
                           {
                               {"FileNewItem", "&New", "Create a new file", QKeySequence::New},
                               {"FileOpenItem", "&Open", "Open an existing file", QKeySequence::Open},
                               {"FileCloseItem", "&Close", "Close current file", QKeySequence::Close},
                               {"FileSaveItem", "&Save", "Save current file", QKeySequence::Save},
                               {"FileSaveAsItem", "Save &As...", "Save current file as...", QKeySequence::SaveAs},
                               {"N1", "-"},
                               {"Print1", "&Print ...", "Print Current Results", QKeySequence::Print},
                               {"PrintSetup1", "P&rint Setup ...", "Setup Printer"},
                               {"N2", "-"},
                               {"FileExitItem", "E&xit", "Exit the application", QKeySequence::Quit},
                           });
    menus.edit = BuildMenu(window, "Edit1", "&Edit", "",
                           {
                               {"CutItem", "Cu&t", "Cut to clipboard", QKeySequence::Cut},
                               {"CopyItem", "&Copy", "Copy to clipboard", QKeySequence::Copy},
                               {"PasteItem", "&Paste", "Paste from clipboard", QKeySequence::Paste},
                               {"N3", "-"},
                               {"SelectAll1", "&Select All", "Select All Results", QKeySequence::SelectAll},
                               {"N4", "-"},
                               {"Font1", "&Font", "Change Font for Results"},
                           });
    menus.chart = BuildMenu(window, "Chart1", "Chart", "",
                            {
                                {"GeneCorrelations1", "&Gene Correlations", "Create Chart of Gene Correlations"},
                                {"FixationIndices1", "&Fixation Indices", "Create Chart of Fixation Indices"},
                                {"EffectiveSizes1", "&Effective Sizes", "Create Chart of Effective Sizes"},
                            });
    return menus;
}

} // namespace Ecoform
