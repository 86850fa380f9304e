/*
 * Holds the steps the search windows have in common: placing and captioning labels, the state a
 * window starts in, the print settings read at loading and written at closing, and the reading of
 * the chosen row. Labels are created once by name and found again by that name when they are
 * captioned. Print settings are stored under the window's object name, so reading and writing must
 * see the same name.
 */
#include "finder/SearchWindowParts.h"

#include "core/IgnoringFailure.h"
#include "finder/FoundList.h"
#include "finder/ListWindowMenus.h"
#include "lang/dilmetni.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "print/ReportSettingsRecord.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formuortala.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

void placeSearchLabels(QWidget& body, std::span<const SearchLabel> labels)
{
    for (const SearchLabel& caption : labels) {
        // The frames must already be on the body under their object names: without a match the
        // label would get no parent and would not appear in the window.
        QWidget* container = QString::fromLatin1(caption.container) == QLatin1String("body")
                                 ? &body
                                 : body.findChild<QWidget*>(QString::fromUtf8(caption.container));
        auto* label = new QLabel(container);
        label->setObjectName(QString::fromUtf8(caption.name));
        controls::placeInTwips(label, caption.left, caption.top, caption.width, 255);
    }
}

void captionSearchLabels(QWidget& window, std::span<const SearchLabel> labels)
{
    for (const SearchLabel& caption : labels)
        if (auto* label = window.findChild<QLabel*>(QString::fromUtf8(caption.name)))
            label->setText(caption.fixed ? QString::fromUtf8(caption.key)
                                         : dilmetni(QString::fromUtf8(caption.key)));
}

void captionSearchCommands(const SearchCommands& commands, const ListWindowMenus& menus)
{
    const struct {
        QAbstractButton* control;
        const char* key;
    } buttons[] = {{commands.doctorColumn, "Doktor"},
                   {commands.feeColumn, "ucret"},
                   {commands.thirdColumn, "teshis"},
                   {commands.find, "Bul"},
                   {commands.close, "Tamam"},
                   {commands.dateRange, "tariharaligi"}};
    for (const auto& button : buttons)
        button.control->setText(dilmetni(QString::fromLatin1(button.key)));
    // The "&" makes the first letter of the translated caption the button's Alt key.
    commands.help->setText(QStringLiteral("&") + dilmetni(QStringLiteral("yardim")));
    captionListMenus(menus);
}

void startSearchWindow(QDialog& window, QDateEdit& first, QDateEdit& last, QPushButton& find,
                       ReportSettings& print, QLabel& lblsablonno, const ListWindowMenus& menus)
{
    startDateRange(first, last);
    find.setEnabled(false);
    // Set before the record is read, so the window's own font and the text colour stand where no
    // stored settings replace them.
    print = {printing::fontStyleOf(window.font()),
             controls::SystemColor::WindowText};
    ignoringFailure([&] {
        readReportSettings(searchSettingsRecord, window.objectName(), &lblsablonno, print, true);
    });
    menus.mnuonizleme->setEnabled(false);
    menus.mnuyazdır->setEnabled(false);
    formuortala(window);
}

void keepSearchSettings(const QDialog& window, const QLabel& lblsablonno, const ReportSettings& print)
{
    ignoringFailure([&] {
        writeReportSettings(searchSettingsRecord, window.objectName(), &lblsablonno, print);
    });
}

const controls::ListItem* chosenFoundRow(controls::ListView& list)
{
    const controls::ListItem* row = list.SelectedItem();
    // Rows count from 1, so the row at ItemCount() is the last one, the totals: with three records
    // found it is row 4. The null test comes first, so an empty list is never asked for row 0.
    if (row == nullptr || row == list.ListItems(list.ItemCount()))
        return nullptr;
    return row;
}

QString nameColumnHeader()
{
    if (const QWidget* main = mainWindow())
        if (const auto* label = main->findChild<const QLabel*>(QStringLiteral("lisim")))
            return label->text();
    return dilmetni(QStringLiteral("isim"));
}
