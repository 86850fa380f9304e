/*
 * Turns a picture key and a pixel size into an image read from the resources built into the
 * program. mainPicture() looks the key up in a fixed table, has the resources registered, and
 * loads the PNG whose path is put together from the size and the table's value. The table and the
 * registration are function-local statics, each set up on first use and kept from then on. A key
 * missing from the table returns before the resources are touched, and callers need no set-up call
 * of their own.
 */
#include "windowkit/MainPictures.h"

#include <QHash>

namespace {

// Picture key -> the icon's path in the theme (and in resources/icons/icons.qrc).
const QHash<QString, QString>& themeIcons()
{
    // The values hold the theme's folder and the icon's name, but neither size nor file ending;
    // mainPicture() adds both, so one entry serves every size. Keys are matched exactly, including
    // case and letters such as the "ş" of "fizikgelişme". Several keys may share one icon, as
    // "exit" and "exitm" do, or "eforv" and "grafik", but a key entered twice would keep only its
    // later value. A new value needs its PNG in the resources for each size asked for; without it
    // the picture is null and no message says so.
    static const QHash<QString, QString> icons{
        {QStringLiteral("exit"), QStringLiteral("actions/application-exit")},
        {QStringLiteral("exitm"), QStringLiteral("actions/application-exit")},
        {QStringLiteral("new"), QStringLiteral("actions/document-new")},
        {QStringLiteral("save"), QStringLiteral("actions/document-save")},
        {QStringLiteral("delete"), QStringLiteral("actions/edit-delete")},
        {QStringLiteral("geri"), QStringLiteral("actions/go-previous")},
        {QStringLiteral("ileri"), QStringLiteral("actions/go-next")},
        {QStringLiteral("find"), QStringLiteral("actions/edit-find")},
        // The lock: a green shield while closed (hidden persons kept out), a red one while open.
        {QStringLiteral("kilitk"), QStringLiteral("status/security-high")},
        {QStringLiteral("kilita"), QStringLiteral("status/security-low")},
        {QStringLiteral("ackapa"), QStringLiteral("actions/im-invisible-user")},
        {QStringLiteral("muayene"), QStringLiteral("actions/view-pim-journal")},
        {QStringLiteral("muayenev"), QStringLiteral("actions/view-pim-tasks")},
        {QStringLiteral("rapor"), QStringLiteral("actions/document-properties")},
        {QStringLiteral("raporv"), QStringLiteral("actions/document-edit-sign")},
        {QStringLiteral("smok"), QStringLiteral("actions/dialog-cancel")},
        {QStringLiteral("smokv"), QStringLiteral("apps/preferences-web-browser-adblock")},
        {QStringLiteral("randevu"), QStringLiteral("actions/appointment-new")},
        {QStringLiteral("help"), QStringLiteral("actions/help-contents")},
        {QStringLiteral("beckup"), QStringLiteral("apps/utilities-file-archiver")},
        {QStringLiteral("restore"), QStringLiteral("actions/archive-extract")},
        // The backup dialog's folder buttons: to the parent folder, a new folder.
        {QStringLiteral("dosgeri"), QStringLiteral("actions/go-up")},
        {QStringLiteral("dosac"), QStringLiteral("actions/folder-new")},
        {QStringLiteral("dekle"), QStringLiteral("actions/document-import")},
        {QStringLiteral("font"), QStringLiteral("apps/preferences-desktop-font")},
        {QStringLiteral("yazay"), QStringLiteral("apps/preferences-desktop-printer")},
        {QStringLiteral("previve"), QStringLiteral("actions/document-print-preview")},
        {QStringLiteral("print"), QStringLiteral("actions/document-print")},
        {QStringLiteral("undo"), QStringLiteral("actions/edit-undo")},
        {QStringLiteral("cut"), QStringLiteral("actions/edit-cut")},
        {QStringLiteral("copy"), QStringLiteral("actions/edit-copy")},
        {QStringLiteral("paste"), QStringLiteral("actions/edit-paste")},
        {QStringLiteral("option"), QStringLiteral("actions/configure")},
        {QStringLiteral("write"), QStringLiteral("apps/accessories-text-editor")},
        {QStringLiteral("envelope"), QStringLiteral("places/mail-message")},
        {QStringLiteral("label"), QStringLiteral("actions/tag")},
        {QStringLiteral("mesaj"), QStringLiteral("actions/mail-message-new")},
        {QStringLiteral("phone"), QStringLiteral("actions/call-start")},
        // The examination window: its buttons of the writers, pictures, film and modules, each
        // module with a second picture for a person with records of the module.
        {QStringLiteral("dokum"), QStringLiteral("actions/document-export")},
        {QStringLiteral("recete"), QStringLiteral("actions/document-edit")},
        {QStringLiteral("gozluk"), QStringLiteral("actions/zoom-in")},
        {QStringLiteral("istem"), QStringLiteral("actions/view-task")},
        {QStringLiteral("picture"), QStringLiteral("actions/insert-image")},
        {QStringLiteral("picturev"), QStringLiteral("mimetypes/image-x-generic")},
        {QStringLiteral("film"), QStringLiteral("mimetypes/video-x-generic")},
        {QStringLiteral("filmv"), QStringLiteral("actions/media-playback-start")},
        {QStringLiteral("operation"), QStringLiteral("actions/tools-wizard")},
        {QStringLiteral("operationv"), QStringLiteral("actions/games-hint")},
        {QStringLiteral("echo"), QStringLiteral("actions/view-media-visualization")},
        {QStringLiteral("echov"), QStringLiteral("actions/office-chart-area")},
        {QStringLiteral("efor"), QStringLiteral("actions/chronometer")},
        {QStringLiteral("eforv"), QStringLiteral("actions/office-chart-line")},
        {QStringLiteral("angio"), QStringLiteral("actions/view-process-tree")},
        {QStringLiteral("angiov"), QStringLiteral("actions/office-chart-bar")},
        {QStringLiteral("gebe"), QStringLiteral("apps/preferences-desktop-user")},
        {QStringLiteral("gebev"), QStringLiteral("actions/contact-new")},
        {QStringLiteral("lens"), QStringLiteral("devices/camera-web")},
        {QStringLiteral("lensv"), QStringLiteral("devices/camera-photo")},
        {QStringLiteral("asi"), QStringLiteral("actions/flag-green")},
        {QStringLiteral("asiv"), QStringLiteral("actions/flag-red")},
        {QStringLiteral("fizikgelişme"), QStringLiteral("actions/view-statistics")},
        {QStringLiteral("fizikgelişmev"), QStringLiteral("actions/office-chart-pie")},
        {QStringLiteral("motmengelişme"), QStringLiteral("actions/view-sort-ascending")},
        // The growth window's button that shows the child's growth chart.
        {QStringLiteral("grafik"), QStringLiteral("actions/office-chart-line")},
        {QStringLiteral("test"), QStringLiteral("actions/view-filter")},
        {QStringLiteral("testv"), QStringLiteral("actions/view-pim-summary")},
        {QStringLiteral("open"), QStringLiteral("actions/document-open")},
        // The calculator button of the fee and invoice windows.
        {QStringLiteral("calc"), QStringLiteral("apps/accessories-calculator")},
        // The document editor: its letter and e-mail items, and its formatting toolbar.
        {QStringLiteral("leter"), QStringLiteral("actions/mail-message-new-list")},
        {QStringLiteral("email"), QStringLiteral("actions/mail-send")},
        {QStringLiteral("bold"), QStringLiteral("actions/format-text-bold")},
        {QStringLiteral("italic"), QStringLiteral("actions/format-text-italic")},
        {QStringLiteral("underline"), QStringLiteral("actions/format-text-underline")},
        {QStringLiteral("strikethru"), QStringLiteral("actions/format-text-strikethrough")},
        {QStringLiteral("alignleft"), QStringLiteral("actions/format-justify-left")},
        {QStringLiteral("center"), QStringLiteral("actions/format-justify-center")},
        {QStringLiteral("alignright"), QStringLiteral("actions/format-justify-right")},
        {QStringLiteral("color"), QStringLiteral("actions/format-text-color")},
    };
    // The reference stays valid after the return because the table is static, and since nothing
    // changes the table, an iterator into it stays valid as well.
    return icons;
}

} // namespace

// The pictures live in the program's static library, whose resources register only when
// asked to (outside any namespace, as the registration requires).
static void loadResources()
{
    // The initialiser of a static runs once, on the first call, so the lambda wraps the
    // registration to make it happen a single time however many pictures are loaded. The value
    // true carries no result; it only gives the static something to hold.
    static const bool loaded = [] {
        // The name given here has to be the base name of the resource file, icons for icons.qrc,
        // or the program does not link.
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    // Nothing reads the variable, and this keeps the compiler from warning about it.
    Q_UNUSED(loaded);
}

QImage mainPicture(const QString& key, int size)
{
    // One search answers both questions, whether the key is known and which path it has.
    const auto icon = themeIcons().constFind(key);
    if (icon == themeIcons().constEnd())
        return QImage();
    // Has to come before the image is made: a path starting with ":/" is found only once its
    // resources are registered.
    loadResources();
    // The first arg() fills both places of %1 and the second fills %2, so "save" at 16 gives
    // ":/icons/16x16/actions/document-save.png" and at 22 the same name under "22x22". The size is
    // not checked: one without a picture of that name gives a null image, which a caller cannot
    // tell from the answer to an unknown key.
    return QImage(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(icon.value()));
}
