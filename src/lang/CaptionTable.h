#pragma once

#include <QString>
#include <vector>

// The one captioning table of the windows: which language key captions which control, tab or
// toolbar button, in the order the entries are applied.

enum class CaptionDecoration {
    Plain,             // the text itself
    AccessKey,         // "&" and the text
    Ellipsis,          // the text and "..."
    AccessKeyEllipsis, // "&", the text and "..."
    Colon,             // the text and ":"
};

enum class CaptionTarget {
    Caption,        // the caption of the control named `control`
    ToolTip,        // the tool tip of the control named `control`
    TabCaption,     // the caption of the tab keyed `item` in the tab strip named `control`
    ToolbarToolTip, // the tool tip of the button keyed `item` in the toolbar named `control`
    ArrayBlock,     // the elements 0 to 4 of the arrays LGörünür, LÜst, Lsağ, Lsol, ComGörünür
};

struct CaptionEntry {
    QString key;
    CaptionDecoration decoration = CaptionDecoration::Plain;
    CaptionTarget target = CaptionTarget::Caption;
    QString control;
    QString item;
};

// The entries in table order.
const std::vector<CaptionEntry>& captionTable();

// The stored value of a key's text under a decoration.
QString decorated(const QString& text, CaptionDecoration decoration);
