#pragma once

class QWidget;

namespace printing {
class Picture;
class PictureBox;
class Surface;
} // namespace printing

// The letterhead: the practice's heading, written by the options window as Data/Baslik.rtf
// (text with fonts and colours), Data/Baslik.bmp (that text rendered, of which only the width
// is used here) and Data/Baslik.ico (the logo). The text is read as rich text once for each
// content of its file and kept, as far as the place it is drawn in can show (the main
// window's card, a page): a letterhead of thousands of lines costs a start a few lines' reading,
// and a printout none. A file written again (here or at another workstation) is read again;
// the options window, which writes it, also has the kept one forgotten (forgetReadLetterhead).

// The width at which the letterhead's lines wrap: that of the main window's layout box
// (3615 twips less its border).
inline constexpr int letterheadWrapTwips = 3555;

// The main window's empty letterhead picture, which printouts use in place of a missing logo:
// a square of 480 twips in the window colour.
printing::Picture blankLogo();

// The letterhead text from the surface's current Y, character by character in each
// character's font and colour (see drawCharacterWalk); every line starts at `margin` plus
// its paragraph's left indent, whatever the paragraph's alignment. It stops once a line end
// takes the position below the surface's height. A missing or unreadable file draws nothing
// and leaves the position as it was.
void drawLetterheadText(printing::Surface& surface, int margin);

// Logo and letterhead text: the logo at its own size at Y 300, centred over the width of
// the rendered letterhead laid off from `margin` (without Data/Baslik.bmp, at the margin);
// without Data/Baslik.ico a blank square of 480 twips in the window colour keeps its place.
// The text follows right under the logo. Afterwards the position is under the text's last
// line, where what follows the letterhead may start.
void drawLogoAndLetterhead(printing::Surface& surface, int margin);

// The letterhead text on the printer, and on the preview page `piconiz` of `frmprewive`,
// from the position the caller set, at the program's margin `solmarj`.
void basligiyazdir();
void basligionizle();

// Forgets the letterhead text read and kept: the next drawing reads Data/Baslik.rtf again.
void forgetReadLetterhead();

// Redraws the main window's letterhead card `PBaslik` from the file: the card takes the
// image of its container `PBaslik1` as background and the letterhead is rendered on it with
// its own alignments, indents and fonts.
void baslikresmiyukle(printing::PictureBox& PBaslik, QWidget& PBaslik1);
