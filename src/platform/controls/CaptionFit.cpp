/*
 * Shortens a caption too wide for its control with an ellipsis and keeps the full text as the
 * tooltip. The control's type decides how the room is measured, and other kinds are left alone.
 * The caption itself is replaced, so a control widened later does not get its full text back from
 * here.
 */
#include "platform/controls/CaptionFit.h"

#include "platform/controls/Label.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace controls {
namespace {

void fitLabel(QLabel& label)
{
    const QString caption = label.text();
    const auto* own = qobject_cast<const Label*>(&label);
    if (caption.isEmpty() || label.wordWrap() || !label.pixmap().isNull() || (own && own->autoSize()) ||
        Qt::mightBeRichText(caption) || caption.contains(QLatin1Char('\n')))
        return;
    const int room = label.contentsRect().width() - 2 * label.margin();
    if (label.fontMetrics().horizontalAdvance(caption) <= room)
        return;
    label.setToolTip(caption);
    const QString shortened = label.fontMetrics().elidedText(caption, Qt::ElideRight, room);
    // QLabel::setText is not virtual, so the call goes through the Label type to reach a setText
    // that Label declares itself.
    if (auto* trigger = qobject_cast<Label*>(&label))
        trigger->setText(shortened);
    else
        label.setText(shortened);
}

void fitButton(QAbstractButton& button, QStyle::SubElement contents)
{
    const QString caption = button.text();
    // An "&" marks an access key, which the width measured below would count as a character and
    // the shortening could cut off.
    if (caption.isEmpty() || caption.contains(QLatin1Char('&')))
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = caption;
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    if (button.fontMetrics().horizontalAdvance(caption) <= room)
        return;
    button.setToolTip(caption);
    button.setText(button.fontMetrics().elidedText(caption, Qt::ElideRight, room));
}

} // namespace

void fitCaption(QObject& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        fitLabel(*label);
    else if (auto* check = qobject_cast<QCheckBox*>(&control))
        fitButton(*check, QStyle::SE_CheckBoxContents);
    else if (auto* option = qobject_cast<QRadioButton*>(&control))
        fitButton(*option, QStyle::SE_RadioButtonContents);
}

} // namespace controls
