#pragma once

#include <QString>

class QTextDocument;

// A readable account of a document, one line per paragraph, for comparing what a reader
// made of a fixture with what the fixture's expected file says:
//   center li=200 fi=-720 ri=1000 sb=120 sa=240| [Arial 10 b i u s #ff0000 hl#ffff00]text
// Paragraph measures appear only when they differ from the defaults; a run's format appears
// where it changes; a paragraph mark formatted unlike the text before it ends the line with
// ¶[format]. A tab shows as <tab>, a line break as <line>, a non-breaking space, optional
// hyphen and non-breaking hyphen as <nbsp>, <shy> and <nbhyphen>, a picture as
// <picture WxH twips, PxQ px>, hidden text as <hidden text>.
namespace richtexttest {

QString dumpDocument(const QTextDocument& document);

} // namespace richtexttest
