// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Main {

// Builds a small modal box in code, the text on a sunken panel above a button that ends the
// dialog.
TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About");

    auto *panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *productName = new QLabel("Quillmere", panel);
    productName->setObjectName("ProductName");
    // The title starts from the label's own font, so it grows with the desktop's setting: 10
    // points become 20.
    QFont titleFont = productName->font();
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    productName->setFont(titleFont);
    productName->setStyleSheet("color: navy;");
    productName->setAlignment(Qt::AlignCenter);

    auto *version = new QLabel("Version: 1.0", panel);
    version->setObjectName("Version");
    version->setAlignment(Qt::AlignCenter);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(24, 16, 24, 16);
    panelLayout->addWidget(productName);
    panelLayout->addWidget(version);

    auto *okButton = new QPushButton("OK", this);
    okButton->setObjectName("OKButton");
    // The default button also answers Enter.
    okButton->setDefault(true);
    // accept() ends a running exec(), which is how the box closes from the button.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    // Ties the dialog to its layout's size hint: the user cannot resize it, and larger fonts make
    // it larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace Main
