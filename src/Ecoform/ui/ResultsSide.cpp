// SPDX-License-Identifier: GPL-3.0-or-later
#include "EcoChildParts.h"

#include "ControlNames.h"
#include "SizesNote.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Ecoform {

TResultsSide BuildResultsSide(QWidget *parent)
{
    auto *side = new QWidget(parent);
    side->setObjectName("ResultsSide");

    auto *caption = new QLabel("Results", side);
    caption->setObjectName(ObjectName(TShown::OutputPanel));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    // Monospaced, so that the report's columns line up at the tab stops.
    auto *memo = new QPlainTextEdit(side);
    memo->setObjectName(ObjectName(TShown::DataOutput));
    memo->setAccessibleName("Results");
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on, as everywhere in the window; a tab can still be pasted.
    memo->setTabChangesFocus(true);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    caption->setBuddy(memo);

    auto *means = new QFrame(side);
    means->setObjectName(ObjectName(TShown::MeansPanel));
    means->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *meansLayout = new QHBoxLayout(means);
    meansLayout->setContentsMargins(2, 2, 2, 2);
    std::array<QLabel *, 3> summaries{};
    for (TSummary kind : {TSummary::NeIharm, TSummary::Netharm, TSummary::Neaharm}) {
        auto *summary = new QLabel(means);
        summary->setObjectName(ObjectName(kind));
        summaries[Index(kind)] = summary;
        summary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
        summary->setMinimumHeight(22);
        // A narrow window breaks a summary after its "=" rather than cut its number.
        summary->setWordWrap(true);
        meansLayout->addWidget(summary, 1);
    }

    QLabel *sizesNote = NewSizesNote(side, "SizesNote");

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 4, 4, 4);
    layout->addWidget(caption);
    layout->addWidget(memo, 1);
    layout->addWidget(means);
    layout->addWidget(sizesNote);
    return {side, caption, memo, means, summaries, sizesNote};
}

} // namespace Ecoform
