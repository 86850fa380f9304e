/*
 * Lets the user pick a file to open or save through a folder list, a name box and a filter. Moving
 * to another folder goes through showFolder, which sets folder_ and has listFolder fill the list
 * again. Paths exist in two forms: the real one in folder_, pickedPath_ and the items' data, the
 * readable one in the widgets. Picking a file records both, and accept turns the name box back
 * into a real path. takeFile then checks that path and stores the answer before the dialog closes.
 */
#include "platform/ui/FileWindow.h"

#include "platform/files/NativeNames.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

namespace {

// Each list item carries its real path and whether it is a folder, because its text is only the
// name as shown.
constexpr int kPathRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;

// Whether a shown name matches one of a filter's patterns ("*.rtf"), letter case ignored.
bool matches(const QString& name, const QStringList& patterns)
{
    // No patterns means no restriction; listFolder relies on this when the request has no filters.
    if (patterns.isEmpty())
        return true;
    for (const QString& pattern : patterns) {
        // The converted wildcard is anchored at both ends, so "*.rtf" takes "A.RTF" but not
        // "a.rtf.bak".
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(name).hasMatch())
            return true;
    }
    return false;
}

std::function<FileWindowTexts()>& textsProvider()
{
    static std::function<FileWindowTexts()> provider;
    return provider;
}

// The program's words, each empty one the window's own.
FileWindowTexts textsInUse()
{
    // The provider is asked anew for each window, so a changed language shows in the next one
    // opened. With no provider set, the texts start out empty and are filled below.
    FileWindowTexts texts = textsProvider() ? textsProvider()() : FileWindowTexts();
    const auto orOwn = [](QString& text, const QString& own) {
        if (text.isEmpty())
            text = own;
    };
    orOwn(texts.openTitle, FileWindow::tr("Open"));
    orOwn(texts.saveTitle, FileWindow::tr("Save As"));
    orOwn(texts.saveButton, FileWindow::tr("Save"));
    orOwn(texts.cancelButton, FileWindow::tr("Cancel"));
    orOwn(texts.fileName, FileWindow::tr("File name:"));
    orOwn(texts.fileKind, FileWindow::tr("Files of type:"));
    orOwn(texts.upFolder, FileWindow::tr("Up one folder"));
    orOwn(texts.notFound, FileWindow::tr("%1\nThe file was not found. Check the file name."));
    orOwn(texts.replace, FileWindow::tr("%1 already exists.\nDo you want to replace it?"));
    return texts;
}

QString parentOf(const QString& folder)
{
    // "/home/a" becomes "/home/a/..", which cleans to "/home".
    QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
    return parent.isEmpty() ? QStringLiteral("/") : parent;
}

} // namespace

void setFileWindowTexts(std::function<FileWindowTexts()> texts)
{
    textsProvider() = std::move(texts);
}

// Request and texts are kept as members because listFolder and takeFile still need them after
// construction.
FileWindow::FileWindow(const FileDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), texts_(textsInUse())
{
    setObjectName(QStringLiteral("FileWindow"));
    const bool save = request.kind == FileDialogRequest::Save;
    setWindowTitle(!request.title.isEmpty() ? request.title : save ? texts_.saveTitle : texts_.openTitle);
    resize(560, 400);

    folderBox = new QLineEdit(this);
    upButton = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogToParent), QString(), this);
    upButton->setToolTip(texts_.upFolder);
    // Push buttons in a QDialog are auto-default; without this the button would become the one
    // Enter presses while it has the focus.
    upButton->setAutoDefault(false);
    entries = new QListWidget(this);
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(QStringLiteral("fileNameEdit"));
    filterBox = new QComboBox(this);
    buttons = new QDialogButtonBox((save ? QDialogButtonBox::Save : QDialogButtonBox::Open) |
                                       QDialogButtonBox::Cancel,
                                   this);
    buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open)
        ->setText(save ? texts_.saveButton : texts_.openTitle);
    buttons->button(QDialogButtonBox::Cancel)->setText(texts_.cancelButton);

    auto* top = new QHBoxLayout;
    top->addWidget(folderBox, 1);
    top->addWidget(upButton);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(texts_.fileName, this));
    name->addWidget(nameBox, 1);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(new QLabel(texts_.fileKind, this));
    kinds->addWidget(filterBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(entries, 1);
    layout->addLayout(name);
    layout->addLayout(kinds);
    layout->addWidget(buttons);

    for (const FileFilter& filter : request.filters)
        filterBox->addItem(filter.description);
    // This entry has no counterpart in request_.filters, so listFolder finds no patterns for it
    // and shows everything.
    if (request.filters.isEmpty())
        filterBox->addItem(QStringLiteral("*"));
    // The request counts filters from 1, the combo box from 0. With three filters, 0 is clamped to
    // 1 and selects index 0, and 5 is clamped to 3 and selects index 2.
    filterBox->setCurrentIndex(std::clamp(request.filterIndex, 1, std::max(1, filterBox->count())) - 1);

    connect(buttons, &QDialogButtonBox::accepted, this, &FileWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FileWindow::reject);
    connect(upButton, &QPushButton::clicked, this, [this] { showFolder(parentOf(folder_)); });
    connect(folderBox, &QLineEdit::returnPressed, this, [this] {
        if (files::isFolder(folderBox->text()))
            showFolder(folderBox->text());
        else
            folderBox->setText(files::shownPath(folder_));
    });
    // Connected only after the filters are filled in and one is selected; earlier, each change
    // would list a folder while folder_ is still empty.
    connect(filterBox, &QComboBox::currentIndexChanged, this, [this] { listFolder(); });
    connect(entries, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) { entryChosen(item); });
    // Enter on the list reaches the window's default button (accept), which acts on the entry.
    connect(entries, &QListWidget::itemDoubleClicked, this, &FileWindow::entryActivated);
    if (QPushButton* acceptButton = buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open))
        acceptButton->setDefault(true);

    // A preset name: its folder is listed (when it has one) and the name stands in the box.
    QString start = request.initialFolder.isEmpty() ? QDir::currentPath() : request.initialFolder;
    QString preset = request.fileName;
    if (preset.contains(u'/')) {
        // "/a/b.txt" splits at 2 into the folder "/a" and the name "b.txt". For "/b.txt" the slash
        // is at 0, and the minimum of 1 keeps "/" as the folder. If the folder does not exist,
        // only the name is used.
        const qsizetype slash = preset.lastIndexOf(u'/');
        if (files::isFolder(preset.left(std::max<qsizetype>(slash, 1))))
            start = preset.left(std::max<qsizetype>(slash, 1));
        preset = preset.mid(slash + 1);
    }
    showFolder(files::isFolder(start) ? start : QDir::homePath());
    if (!preset.isEmpty()) {
        nameBox->setText(files::shownPath(preset));
        // Needs folder_, which showFolder has just set. A cleaned path ends in a slash only at the
        // root, where a second one must not be added.
        pickedPath_ = folder_ + (folder_.endsWith(u'/') ? QString() : QStringLiteral("/")) + preset;
        // Read back from the box, so that accept compares against exactly what the box holds.
        pickedName_ = nameBox->text();
    }
    nameBox->setFocus();
}

void FileWindow::showFolder(const QString& folder)
{
    // Must be set before listFolder runs, which reads it. The box below gets only the readable
    // form, so folder_ is never taken from its text unchecked.
    folder_ = QDir::cleanPath(folder);
    folderBox->setText(files::shownPath(folder_));
    listFolder();
}

void FileWindow::listFolder()
{
    const int filter = filterBox->currentIndex();
    const QStringList patterns =
        filter >= 0 && filter < request_.filters.size() ? request_.filters[filter].patterns : QStringList();
    // Deletes the old items; the list then reports a change to no current item, which entryChosen
    // has to accept.
    entries->clear();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const files::FolderEntry& entry : files::folderEntries(folder_)) {
        // Folders pass whatever the filter says, or the user could not reach files further down.
        if (!entry.isFolder && !matches(entry.name, patterns))
            continue;
        // Giving the list as parent adds the item to it and hands over ownership.
        auto* item = new QListWidgetItem(entry.isFolder ? folderIcon : fileIcon, entry.name, entries);
        item->setData(kPathRole, entry.path);
        item->setData(kFolderRole, entry.isFolder);
    }
}

void FileWindow::entryChosen(QListWidgetItem* item)
{
    // A folder leaves the name box alone, so a name typed for Save survives browsing through the
    // list.
    if (!item || item->data(kFolderRole).toBool())
        return;
    pickedPath_ = item->data(kPathRole).toString();
    pickedName_ = item->text();
    nameBox->setText(pickedName_);
}

void FileWindow::entryActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->data(kFolderRole).toBool()) {
        // Listing the new folder deletes this item, so nothing may use it afterwards.
        showFolder(item->data(kPathRole).toString());
        return;
    }
    // Picked again because a double click on the entry that is already current sends no change
    // signal, and the name box may have been edited since.
    entryChosen(item);
    accept();
}

// Reached from the accept button and from entryActivated. The window closes only through
// QDialog::accept at the end; each earlier return leaves it open.
void FileWindow::accept()
{
    // Enter in the list acts on the entry it stands on.
    if (entries->hasFocus() && entries->currentItem()) {
        QListWidgetItem* item = entries->currentItem();
        if (item->data(kFolderRole).toBool()) {
            showFolder(item->data(kPathRole).toString());
            return;
        }
        entryChosen(item);
    }
    const QString typed = nameBox->text().trimmed();
    if (typed.isEmpty())
        return;
    QString path;
    // The recorded path comes first, because a shown name with replacement marks cannot be turned
    // back into the real one. Other text is a path if it starts with a slash, else relative to the
    // folder: "../b.txt" in "/home/a" gives "/home/b.txt".
    if (!pickedPath_.isEmpty() && typed == pickedName_)
        path = pickedPath_;
    else if (typed.startsWith(u'/'))
        path = QDir::cleanPath(typed);
    else
        path = QDir::cleanPath(folder_ + u'/' + typed);
    if (files::isFolder(path)) {
        showFolder(path);
        nameBox->clear();
        // An empty path disables the comparison with pickedName_, so a name typed next is resolved
        // in the new folder.
        pickedPath_.clear();
        return;
    }
    if (takeFile(path))
        QDialog::accept();
}

// Returns false when the user has to choose again; answer_ is then left untouched.
bool FileWindow::takeFile(const QString& path)
{
    const bool exists = files::isFile(path);
    if (request_.kind == FileDialogRequest::Open && (request_.flags & CommonDialog::FileMustExist) && !exists) {
        MsgBox(texts_.notFound.arg(files::shownPath(path)), vbExclamation, windowTitle());
        return false;
    }
    // The question stands last in the condition, so it appears only for a Save with the flag set
    // and a file already there.
    if (request_.kind == FileDialogRequest::Save && (request_.flags & CommonDialog::OverwritePrompt) && exists &&
        MsgBox(texts_.replace.arg(files::shownPath(path)), vbYesNo | vbExclamation, windowTitle()) != vbYes)
        return false;
    // Back to counting from 1: the second filter, index 1, is reported as 2.
    answer_ = FileDialogAnswer{path, filterBox->currentIndex() + 1};
    return true;
}

} // namespace ui
