/*
 * Builds the common part of the report search windows and carries a search from Find to the filled
 * list. A derived search places its own and the shared controls on body_ first and only then calls
 * the set-up methods here, because the control pointers are null until then. butbul_Click() hands
 * the search itself to the derived listele(), while print_ and the hidden template label hold the
 * print settings that onUnload() keeps.
 */
#include "finder/ReportSearchWindow.h"

#include "finder/FoundList.h"
#include "finder/SearchWindowParts.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/ListPrintout.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

ReportSearchWindow::ReportSearchWindow(const QString& name, QSize bodyTwips, int searchedHeight)
    : searchedHeight_(searchedHeight)
{
    setObjectName(name);
    body_ = buildListWindow(*this, menus, bodyTwips);
    menus.mnuyardım1->setShortcut(QKeySequence(Qt::Key_F1));
}

void ReportSearchWindow::connectSharedControls(const QString& helpKey)
{
    connect(butbul, &QPushButton::clicked, this, &ReportSearchWindow::butbul_Click);
    connect(buttamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, menus.mnuyardım1, &QAction::trigger);
    connectListCommands(*this, menus,
                        {&print_, lblsablonno, &dlgCommonDialog, TemplateNames::List, helpKey,
                         [this] { return printout(); }});
    connect(lstbul, &controls::ListView::DblClick, this, [this] { lstbul_DblClick(); });
    connectDateRange(*this, *ChkTariharalığı, *dpt1, *dpt2, [this] { tuskontrol(); });
    // These boxes choose columns, yet a click runs the search's rule again: butbul_Click()
    // switched Find off, and the rule can switch it on so that the list is made anew with the
    // changed columns.
    for (QCheckBox* box : {Ldoktor, LÜcret, lteshis})
        connect(box, &QCheckBox::clicked, this, [this] { tuskontrol(); });
}

void ReportSearchWindow::finishPlacement(const QRect& dash)
{
    auto* label = new QLabel(QStringLiteral("-"), body_);
    label->setObjectName(QStringLiteral("Label1"));
    controls::placeInTwips(label, dash.x(), dash.y(), dash.width(), dash.height());
    lblsablonno->hide();
    lblsablonno->setText(QStringLiteral("0"));
    lstbul->setSelectionMode(QAbstractItemView::SingleSelection);
}

void ReportSearchWindow::captionSharedControls()
{
    captionSearchCommands({Ldoktor, LÜcret, lteshis, butbul, buttamam, ChkTariharalığı, ButYardım}, menus);
}

void ReportSearchWindow::onUnload()
{
    keepSearchSettings(*this, *lblsablonno, print_);
}

void ReportSearchWindow::butbul_Click()
{
    BusyPointer busy(*this);
    // Stays off after the search until tuskontrol() decides otherwise.
    butbul->setEnabled(false);
    listele();
    showFoundList(*this, *body_, searchedHeight_, menus);
}

ListPrintout ReportSearchWindow::printout()
{
    return foundListPrintout(*lstbul, print_, *lblsablonno);
}
