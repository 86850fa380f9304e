/*
 * Keeps the print settings of one list window and serves its print commands. The template number,
 * held as text in a hidden label, and the font and colour in `settings` are the shared state: the
 * record is read into them and written from them, the font and template commands change them, and
 * `printout` packs them with the cells. The preview and print commands take their page from a
 * callback.
 */
#include "appointments/AppointmentPrinting.h"

#include "core/IgnoringFailure.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "print/PageTemplates.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/ReportFont.h"
#include "print/ReportPage.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Screen and printer fonts with their effects and colour, only fonts that exist.
constexpr int fontDialogFlags = 0x10103;

} // namespace

AppointmentPrinting::AppointmentPrinting(QDialog& window, int settingsRecord)
    : window_(window), record_(settingsRecord)
{
    // The label belongs to the window, which deletes it; this class only keeps the pointer. It
    // carries data and is never meant to be seen.
    lblsablonno = new QLabel(u"0"_s, &window);
    lblsablonno->setObjectName(u"lblsablonno"_s);
    lblsablonno->hide();
    settings = {printing::fontStyleOf(window.font()),
                controls::SystemColor::WindowText};
}

void AppointmentPrinting::Setkayitlarioku()
{
    ignoringFailure(
        [this] { readReportSettings(record_, window_.objectName(), lblsablonno, settings, false); });
}

void AppointmentPrinting::setkayityaz()
{
    ignoringFailure([this] { writeReportSettings(record_, window_.objectName(), lblsablonno, settings); });
}

ListPrintout AppointmentPrinting::printout(const QStringList& headers, const QList<QStringList>& rows) const
{
    ListPrintout page;
    page.headers = headers;
    page.rows = rows;
    // The colour is held as a Windows colour value and converted only here, so `settings.color`
    // stays in the form that the font dialog and the record use.
    page.font = {settings.font, printing::colorFromWin(settings.color)};
    page.templateNumber = templateNumber(lblsablonno->text());
    return page;
}

void AppointmentPrinting::connectItems(const Items& items, std::function<ListPrintout()> list)
{
    // The window is the context of these connections while the lambdas use `this`, so this object
    // must live as long as the window can trigger the items.
    QObject::connect(items.font, &QAction::triggered, &window_, [this] {
        ignoringFailure(
            [this] { chooseFont(dlgCommonDialog, settings.font, settings.color, fontDialogFlags); });
    });
    QObject::connect(items.printer, &QAction::triggered, &window_,
                     [this] { choosePrinter(dlgCommonDialog); });
    QObject::connect(items.pattern, &QAction::triggered, &window_,
                     [this] { chooseTemplate(window_, *lblsablonno, TemplateNames::List); });
    // `list` is copied into the lambda and called at each trigger, so the page shows the rows and
    // settings of that moment, not those of the time of connecting.
    QObject::connect(items.preview, &QAction::triggered, &window_,
                     [this, list] { listPreviewCommand(window_, list()); });
    QObject::connect(items.print, &QAction::triggered, &window_,
                     [this, list] { listPrintCommand(window_, list()); });
}
