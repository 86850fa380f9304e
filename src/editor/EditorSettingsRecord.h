#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace richtext {
class RichTextBox;
}

// Record 2 of Data/setting.dat, the editor record, which the document editor and the
// radiology report window share (neither compares the form name stored there, so each
// applies what the window that closed last wrote): the window's width, height and state, the
// page template number, the format of the text typed next in the window's document box, and
// the signature `imzametni`.
namespace editorrecord {

// Applies the record: the size (not below `smallest`, twips) and the state, the template
// into `templateLabel`, the typing format of `box` and the signature. A value the box refuses
// is passed over.
void apply(QWidget& window, richtext::RichTextBox& box, QLabel& templateLabel, QSize smallest);
// Writes the record under `formName`: the size only while the window is neither maximized
// nor minimized; a format value that the selection mixes keeps what was stored.
void write(const QWidget& window, const richtext::RichTextBox& box, const QLabel& templateLabel,
           const QString& formName);

} // namespace editorrecord
