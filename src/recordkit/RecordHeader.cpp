/*
 * Gives a record window's top band its starting look and texts.
 */
#include "recordkit/RecordHeader.h"

#include "platform/controls/Label.h"
#include "platform/runtime/RegionalSettings.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>

namespace recordkit {

void setUpTopBand(controls::Label& person, QLabel& templateLabel, QFrame& band, std::initializer_list<QDateEdit*> dates)
{
    for (QDateEdit* date : dates) {
        date->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        date->setCalendarPopup(true);
    }
    // Changes a copy of the font, so family and size stay.
    QFont nameFont = person.font();
    nameFont.setBold(true);
    person.setFont(nameFont);
    // Stops a name with markup characters from being rendered as rich text.
    person.setTextFormat(Qt::PlainText);
    templateLabel.setText(QStringLiteral("0"));
    band.setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint its own background colour.
    band.setAutoFillBackground(true);
}

} // namespace recordkit
