#pragma once

#include <QString>

class QWidget;

// How other windows hand a document to the editor `FrmWrite`. Each opens the editor modally
// over `owner` under `caption`, its file dialogs starting in `folder`, and returns when it
// has closed.

// The folders documents are kept in: Documents, and Documents/Diseases for the disease
// documents and the dumps of the record windows.
QString documentsFolder();
QString diseaseDocumentsFolder();

// An empty document.
void openEmptyDocument(QWidget* owner, const QString& caption, const QString& folder);
// A file the user chooses in the editor's file dialog; when none is chosen (or it cannot be
// read) the editor closes again without being shown, and false is returned.
bool openChosenDocument(QWidget* owner, const QString& caption, const QString& folder);
// A composed report: the whole rich text, untitled and without a file, so it shows as changed.
void openComposedDocument(QWidget* owner, const QString& caption, const QString& folder, const QString& rtf);

// A menu item's caption as the caption of the window it opens: the access-key mark that
// stands first is left out.
QString captionOfItem(const QString& itemCaption);
