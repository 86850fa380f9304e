#pragma once

#include "platform/ui/DialogRequests.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {

// The words of the file window in the user's language; an empty one is the window's own
// English.
struct FileWindowTexts {
    QString openTitle;   // the title of Open when the caller gives none, and its button
    QString saveTitle;   // the title of Save when the caller gives none
    QString saveButton;
    QString cancelButton;
    QString fileName;    // "File name:"
    QString fileKind;    // "Files of type:"
    QString upFolder;    // the tip of the button to the folder above
    QString notFound;    // %1: the path, a file Open must find and did not
    QString replace;     // %1: the path, the question before Save replaces a file
};

// The program's words for every file window from now on (set when its language is known).
void setFileWindowTexts(std::function<FileWindowTexts()> texts);

// The window of the common dialog's Open and Save: the folder, its folders and the files the
// chosen filter lets through, the file name and the filter. The folder is listed with
// files::folderEntries, so every name shows, with replacement marks for bytes that are not
// UTF-8, and a file chosen from the list is handed back by the bytes of its name. Enter or a
// double click on a folder opens it, on a file chooses it; the name box takes a name or a path
// typed (a folder typed opens it). Open with FileMustExist takes only an existing file; Save
// with OverwritePrompt asks before an existing file is replaced.
class FileWindow : public QDialog {
    Q_OBJECT

public:
    explicit FileWindow(const FileDialogRequest& request, QWidget* parent = nullptr);

    // The choice once the window was accepted; nothing when it was cancelled.
    std::optional<FileDialogAnswer> answer() const { return answer_; }

    QLineEdit* folderBox = nullptr;
    QPushButton* upButton = nullptr;
    QListWidget* entries = nullptr;
    QLineEdit* nameBox = nullptr;
    QComboBox* filterBox = nullptr;
    QDialogButtonBox* buttons = nullptr;

    // The folder listed, as a path that carries its name's bytes.
    QString folder() const { return folder_; }
    void showFolder(const QString& folder);

private:
    void listFolder();
    void entryChosen(QListWidgetItem* item);
    void entryActivated(QListWidgetItem* item);
    void accept() override;
    bool takeFile(const QString& path);

    FileDialogRequest request_;
    FileWindowTexts texts_;
    QString folder_;
    // The file last picked in the list: its path and name as shown, handed back while the
    // name box still shows that name.
    QString pickedPath_;
    QString pickedName_;
    std::optional<FileDialogAnswer> answer_;
};

} // namespace ui
