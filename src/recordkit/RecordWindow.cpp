#include "recordkit/RecordWindow.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/FeeConversion.h"
#include "data/PersonRecords.h"
#include "data/RecordNumbers.h"
#include "data/SettingFile.h"
#include "data/schema/MainSchema.h"
#include "lang/EngineErrorTexts.h"
#include "lang/ProgramLanguage.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/ShownText.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "print/BusyPointer.h"
#include "print/ReportCommands.h"
#include "recordkit/FeeEntry.h"
#include "recordkit/FeeText.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/RecordDateRule.h"
#include "recordkit/ReportWriter.h"
#include "recordkit/WindowGeometry.h"
#include "recordkit/WindowReportFont.h"
#include "services/BirthEntry.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/NumberBoxes.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>

using recordkit::FieldBinding;

namespace {

// The focus leaves a box for another control of the window. A message box or another window
// that takes the focus for a while (and gives it back) is no leave: a refusal shown from the
// box's own check must not run that check again, nor a save refused on the box's day bring up
// the box's leave rules.
bool leavesForAnotherControl(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

const QString newItem = QStringLiteral("mnuyeni");
const QString saveItem = QStringLiteral("mnukaydet");
const QString newButton = QStringLiteral("New");
const QString saveButton = QStringLiteral("Save");
const QString deleteButton = QStringLiteral("Delete");

// The design font of the controls, with every property set, so that the window's own font
// (the report font) never reaches them.
QFont designFont()
{
    QFont font = QApplication::font();
    font.setFamily(font.family());
    font.setPointSizeF(font.pointSizeF());
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QPalette designPalette()
{
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, palette.color(g, r));
        }
    return palette;
}

int fieldSize(const QString& table, const QString& field)
{
    const schema::TableLayout* layout = schema::mainSchema().table(table);
    const schema::FieldLayout* column = layout ? layout->field(field) : nullptr;
    return column && column->type == schema::FieldType::Text ? column->size : 0;
}

bool holdsNumber(const QString& table, const QString& field)
{
    const schema::TableLayout* layout = schema::mainSchema().table(table);
    const schema::FieldLayout* column = layout ? layout->field(field) : nullptr;
    return column && column->holdsNumber;
}

} // namespace

// While one lives, nothing changes the fields: the kit's join of them is made once and kept
// for the scope, so the command check and the snapshot that follow a fill share it. The kept
// join goes with the last one.
struct RecordWindow::StillFields {
    explicit StillFields(const RecordWindow* window) : window_(window) { ++window_->still_; }
    ~StillFields()
    {
        if (--window_->still_ == 0)
            window_->stillJoin_.reset();
    }
    StillFields(const StillFields&) = delete;
    StillFields& operator=(const StillFields&) = delete;
    const RecordWindow* window_;
};

struct RecordWindow::FillGuard {
    explicit FillGuard(RecordWindow* window) : window_(window) { ++window_->filling_; }
    ~FillGuard() { --window_->filling_; }
    FillGuard(const FillGuard&) = delete;
    FillGuard& operator=(const FillGuard&) = delete;
    RecordWindow* window_;
};

// --- Construction ---------------------------------------------------------------------------

RecordWindow::RecordWindow()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setFont(designFont());
    body_ = new QWidget(this);
    body_->setFont(designFont());
    body_->setPalette(designPalette());
    // The report font as designed: MS Sans Serif 8.25 points in the system's text colour.
    setReportFont(printing::FontStyle(), controls::SystemColor::WindowText);
}

const FieldBinding* RecordWindow::binding(const QString& control) const
{
    for (const FieldBinding& row : bindings_)
        if (row.control == control)
            return &row;
    return nullptr;
}

void RecordWindow::setBindings(std::vector<FieldBinding> bindings)
{
    bindings_ = std::move(bindings);
    std::vector<controls::ControlPlacement> placements;
    placements.reserve(bindings_.size());
    // A control that several rows bind (a rich-text box by its rich text and its plain text)
    // is created by its first row.
    QSet<QString> placed;
    for (const FieldBinding& row : bindings_)
        if (!placed.contains(row.placement.name)) {
            placed.insert(row.placement.name);
            placements.push_back(row.placement);
        }
    controls::placeControls(body_, placements);
}

void RecordWindow::setParts(const Parts& parts)
{
    parts_ = parts;
    visits_ = std::make_unique<recordkit::VisitList>(kind_, parts.visits);

    // The fee passes through `ucretmetni`, where a fee of the old currency is offered for
    // conversion when loaded, and is stored with two decimals.
    for (FieldBinding& row : bindings_)
        if (parts_.fee && row.widget() == parts_.fee && !row.load && !row.save) {
            row.load = [](const dao::Value& value) { ucretmetni = value.toString(); };
            row.save = [this] { return dao::Value(feeText(parts_.fee->text(), parts_.fee->maxLength())); };
        }
    // Every box takes no more than its field holds, so a save never fails on a length; a box
    // of a field that holds a number takes numbers only.
    numberBoxes_ = amountBoxes();
    for (const FieldBinding& row : bindings_) {
        if (auto* box = qobject_cast<QLineEdit*>(row.widget()); box && holdsNumber(kind_.table, row.field)) {
            recordkit::takeNumbersOnly(box);
            numberBoxes_.push_back(box);
        }
        int limit = fieldSize(kind_.table, row.field);
        if (row.rules.boxLimit > 0 && (limit == 0 || row.rules.boxLimit < limit))
            limit = row.rules.boxLimit;
        if (limit > 0)
            recordkit::limitLength(row.widget(), limit);
        connectBinding(row);
    }

    connect(parts_.person, &controls::Label::changed, this, &RecordWindow::personChanged);
    connect(parts_.visits.dates, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!selecting_ && row >= 0)
            visitPicked(row);
    });
    connect(parts_.number, &QLineEdit::textChanged, this, [this] {
        if (!filling())
            numberChanged();
    });
    connect(parts_.date, &QDateEdit::dateChanged, this, [this] {
        if (!filling())
            dateChanged();
    });
    parts_.date->installEventFilter(this);
    if (parts_.fee)
        parts_.fee->installEventFilter(this);
}

void RecordWindow::setMenus(std::span<const controls::MenuEntry> entries)
{
    menus_ = controls::buildMenus(menuBar_, entries);
    const auto command = [this](const QString& item, auto handler) {
        if (QAction* action = menus_.item(item))
            connect(action, &QAction::triggered, this, handler);
    };
    command(newItem, [this] { newCommand(); });
    command(saveItem, [this] { saveCommand(); });
    command(parts_.deleteItem, [this] { deleteCommand(); });
    command(QStringLiteral("mnuonizleme"), [this] { previewCommand(); });
    command(parts_.printItem, [this] { printCommand(); });
    command(parts_.templateItem, [this] { reportTemplateCommand(*this); });
}

void RecordWindow::printCommand()
{
    if (kayitkontrol(true))
        reportPrintCommand(*this);
}

void RecordWindow::previewCommand()
{
    if (kayitkontrol(true))
        reportPreviewCommand(*this);
}

void RecordWindow::newCommand()
{
    if (!kayitkontrol() || !unsavableEntriesMayGo())
        return;
    alanlaribosalt();
    listSelect(-1);
    {
        const QSignalBlocker quiet(parts_.number);
        parts_.number->clear();
    }
    showNumber();
    setCommandEnabled(newItem, newButton, false);
    parts_.date->setFocus();
    followNew();
}

bool RecordWindow::saveCommand()
{
    const BusyPointer busy(*this);
    return Kaydet();
}

void RecordWindow::deleteCommand()
{
    const BusyPointer busy(*this);
    Sil();
}

void RecordWindow::recordLayout()
{
    layout_.record(body_);
}

void RecordWindow::connectBinding(const FieldBinding& row)
{
    QWidget* control = row.widget();
    // A box's plain text changes with the box, whose own row runs the check.
    if (row.rules.plainText)
        return;
    const auto changed = [this, &row] { onFieldChanged(row); };
    if (auto* box = qobject_cast<QLineEdit*>(control))
        connect(box, &QLineEdit::textChanged, this, changed);
    else if (auto* rich = qobject_cast<richtext::RichTextBox*>(control))
        connect(rich, &richtext::RichTextBox::Change, this, changed);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        connect(box, &QPlainTextEdit::textChanged, this, changed);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this, changed);
        else
            connect(combo, &QComboBox::currentIndexChanged, this, changed);
        connect(combo, &QComboBox::activated, this, changed);
    } else if (auto* check = qobject_cast<QCheckBox*>(control))
        connect(check, &QCheckBox::stateChanged, this, changed);
    else if (auto* date = qobject_cast<QDateEdit*>(control); date && date != parts_.date)
        connect(date, &QDateEdit::dateChanged, this, changed); // the record date has its own handling
}

void RecordWindow::onFieldChanged(const FieldBinding& row)
{
    if (filling())
        return;
    tuskontrol();
    QWidget* control = row.widget();
    if (std::find(parts_.pictures.begin(), parts_.pictures.end(), control) != parts_.pictures.end())
        ResimVar();
    else if (control && control == parts_.film)
        filmState();
    fieldChanged(row);
}

void RecordWindow::ResimVar()
{
    if (!parts_.toolbar || parts_.pictures.empty())
        return;
    const bool any = std::any_of(parts_.pictures.begin(), parts_.pictures.end(),
                                 [](const QLineEdit* path) { return !path->text().isEmpty(); });
    parts_.toolbar->setButtonImage(QStringLiteral("resim"), any ? QStringLiteral("picturev") : QStringLiteral("picture"));
}

void RecordWindow::filmState()
{
    if (!parts_.toolbar || !parts_.film)
        return;
    parts_.toolbar->setButtonImage(QStringLiteral("film"),
                                   parts_.film->text().isEmpty() ? QStringLiteral("film") : QStringLiteral("filmv"));
}

// --- Records --------------------------------------------------------------------------------

qint64 RecordWindow::recordNumber() const
{
    return basic::Trim(parts_.number->text()).toLongLong();
}

std::optional<QHash<QString, dao::Value>> RecordWindow::readRecord(qint64 count) const
{
    dao::Recordset& records = *kind_.recordset;
    records.Seek(QStringLiteral("="), dao::Value(count));
    if (records.NoMatch())
        return std::nullopt;
    QHash<QString, dao::Value> row;
    for (int i = 0; i < records.FieldCount(); ++i)
        row.insert(records.FieldName(i), records.Fields(i));
    return row;
}

bool RecordWindow::belongsToPerson(const QHash<QString, dao::Value>& row) const
{
    if (basic::Trim(row.value(QStringLiteral("Name")).toString()) != basic::Trim(parts_.person->text()))
        return false;
    return !kind_.bySpeciality || row.value(QStringLiteral("Speciality")).toInt() == bransturu;
}

bool RecordWindow::loadRecord(qint64 count)
{
    const auto row = readRecord(count);
    if (!row)
        return false;
    alanlaritasi(*row);
    return true;
}

void RecordWindow::alanlaritasi(const QHash<QString, dao::Value>& row)
{
    {
        const FillGuard guard(this);
        // A control that one binding alone fills and that a stored value will set whole is
        // not emptied first: the value replaces what it shows (emptying a many-line box
        // costs as much as filling it; emptying a rich-text box also lays it out empty and
        // hides its scroll bar, so the report that follows is laid out twice). A row of a
        // rich-text box's plain text is never loaded: it fills nothing and empties nothing.
        const auto fills = [](const FieldBinding& field) { return field.load || !field.rules.plainText; };
        QHash<const QWidget*, int> bound;
        for (const FieldBinding& field : bindings_)
            if (fills(field))
                ++bound[field.widget()];
        const auto setWhole = [&](const FieldBinding& field) {
            const QWidget* control = field.widget();
            const bool replaced =
                qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
                qobject_cast<const QComboBox*>(control) || qobject_cast<const QCheckBox*>(control) ||
                qobject_cast<const richtext::RichTextBox*>(control);
            return replaced && bound.value(control) == 1 && !field.load && (!field.applies || field.applies()) &&
                   field.rules.stored && !row.value(field.field).isNull();
        };
        std::vector<bool> loadedWhole;
        loadedWhole.reserve(bindings_.size());
        const auto emptyUnloaded = [&](std::size_t i) {
            if (loadedWhole[i])
                recordkit::clearControl(bindings_[i].widget());
        };
        // The fee box is set at the end of the fill whatever its field holds.
        for (const FieldBinding& field : bindings_) {
            loadedWhole.push_back(fills(field) && setWhole(field));
            if (fills(field) && !loadedWhole.back() && !qobject_cast<QDateEdit*>(field.widget()) &&
                (!parts_.fee || field.widget() != parts_.fee))
                recordkit::clearControl(field.widget());
        }
        for (std::size_t i = 0; i < bindings_.size(); ++i) {
            const FieldBinding& field = bindings_[i];
            if ((field.applies && !field.applies()) || !field.rules.stored) {
                emptyUnloaded(i);
                continue;
            }
            // A field that cannot be shown leaves its control empty; the next one is read.
            try {
                const dao::Value value = row.value(field.field);
                if (field.load)
                    field.load(value);
                else
                    recordkit::loadValue(field, value);
            } catch (const dao::DaoError&) {
                emptyUnloaded(i);
            } catch (const basic::RuntimeError&) {
                emptyUnloaded(i);
            }
        }
        if (parts_.fee) {
            // A fee of the old currency is offered for conversion before it is shown (the box
            // empty meanwhile).
            if (isOldFee(ucretmetni))
                parts_.fee->clear();
            ignoringFailure([] { offerFeeConversion(); });
            controls::showText(*parts_.fee, ucretmetni);
        }
        recordLoaded();
    }
    ResimVar();
    filmState();
    fieldsFilled();
    // The check and the snapshot see the same fields: their join is made once.
    const StillFields still(this);
    tuskontrol();
    Eskialan();
}

void RecordWindow::Forumalanlaritasi(dao::Recordset& row)
{
    for (const FieldBinding& field : bindings_) {
        if ((field.applies && !field.applies()) || !field.rules.stored)
            continue;
        row.SetField(field.field, field.save ? field.save() : recordkit::savedValue(field));
    }
    row.SetField(QStringLiteral("Name"), dao::Value(basic::Trim(parts_.person->text())));
    if (kind_.bySpeciality)
        row.SetField(QStringLiteral("Speciality"), dao::Value::integer(bransturu));
}

bool RecordWindow::alanlaribosalt()
{
    {
        const FillGuard guard(this);
        parts_.number->clear();
        for (const FieldBinding& field : bindings_)
            if (!qobject_cast<QDateEdit*>(field.widget()))
                recordkit::clearControl(field.widget());
        if (!visits_->isEmpty()) {
            const auto newest = readRecord(visits_->entries().back().count);
            if (!newest)
                return false; // deleted meanwhile at another workstation: nothing is carried over
            for (const FieldBinding& field : bindings_) {
                if (!field.rules.carriedOver)
                    continue;
                try {
                    recordkit::loadValue(field, newest->value(field.field));
                } catch (const dao::DaoError&) {
                } catch (const basic::RuntimeError&) {
                }
            }
        }
        setCommandEnabled(newItem, newButton, false);
        setCommandEnabled(parts_.deleteItem, deleteButton, false);
        newRecordPrepared();
        parts_.date->setDate(basic::Date());
    }
    ResimVar();
    filmState();
    fieldsFilled();
    Eskialan();
    showFollowUp(false);
    followNew();
    showNumber();
    refreshAge();
    return true;
}

bool RecordWindow::sameDayRecordExists(qint64 ownNumber) const
{
    const QString name = basic::Trim(parts_.person->text());
    QString sql = QStringLiteral("SELECT \"Count\", \"Name\" FROM \"%1\" WHERE \"Name\" = ? AND \"Date\" = ? "
                                 "AND \"Count\" <> ?")
                      .arg(kind_.table);
    std::vector<dao::Value> parameters{dao::Value(name), dao::Value(parts_.date->date()),
                                       dao::Value(ownNumber)};
    if (kind_.bySpeciality) {
        sql += QStringLiteral(" AND \"Speciality\" = ?");
        parameters.push_back(dao::Value::integer(bransturu));
    }
    dao::Recordset rows = dbCorvane.OpenRecordset(sql, parameters);
    for (; !rows.AtEOF(); rows.MoveNext())
        if (basic::Trim(rows.Fields(1).toString()) == name)
            return true;
    return false;
}

bool RecordWindow::Kaydet()
{
    return writeRecord(recordNumber());
}

std::vector<QLineEdit*> RecordWindow::amountBoxes() const
{
    std::vector<QLineEdit*> boxes = parts_.amounts;
    if (parts_.fee)
        boxes.insert(boxes.begin(), parts_.fee);
    return boxes;
}

bool RecordWindow::unreadNumberRefused()
{
    // The fee and the other amounts are amounts of money, kept as the accounts keep them.
    const std::vector<QLineEdit*> amounts = amountBoxes();
    for (QLineEdit* box : numberBoxes_)
        if (box->isVisibleTo(this) &&
            (std::find(amounts.begin(), amounts.end(), box) != amounts.end() ? holdsUnreadAmount(*box)
                                                                             : holdsUnreadNumber(*box))) {
            sayNotANumber(*box);
            return true;
        }
    return false;
}

bool RecordWindow::ownDateRuleBroken()
{
    if (dateAllowed(parts_.date->date()))
        return false;
    ui::MsgBox(dilmetni(dateRefusalKey()), ui::vbInformation, mainWindowCaption());
    return true;
}

bool RecordWindow::writeRecord(qint64 number)
{
    // The window's own conditions hold on every way to a save, not only on its Save command;
    // an amount or a measurement that is no number is said, never stored as typed.
    if (!saveAllowed() || unreadNumberRefused() || ownDateRuleBroken())
        return false;
    // A save from a fee or price box that was never left (a menu key) writes the amount as
    // leaving the box does, so the box shows what is stored.
    for (QLineEdit* box : amountBoxes())
        box->setText(feeText(box->text(), box->maxLength()));
    const QString title = mainWindowCaption();
    const QString person = parts_.person->text();
    dao::Recordset& records = *kind_.recordset;
    qint64 written = 0;
    bool vanished = false;
    bool indexRemains = false;
    bool cardGone = false;
    bool sameDay = false;
    try {
        dao::Transaction transaction(dbCorvane);
        // The checks run under the write lock, so what they find holds until the commit: a
        // rename or delete of the person at another workstation has ended or not begun, and no
        // other workstation's save of the same day can come between.
        cardGone = !personCardStoredAs(basic::Trim(person));
        sameDay = !cardGone && kind_.oneRecordPerDay && sameDayRecordExists(number);
        // Asked before anything is written: the list then takes the written row alone.
        const bool listInStep = visits_->inStepWithTable(person);
        if (!cardGone && !sameDay) {
            if (parts_.doctor)
                recordkit::addToLookupList(rsDoctors, QStringLiteral("Doctor"), parts_.doctor->currentText(), 40);
            beforeRecordWritten();
            if (number != 0) {
                const auto stored = readRecord(number);
                if (!stored || !belongsToPerson(*stored)) {
                    vanished = true;
                } else {
                    records.Edit();
                    Forumalanlaritasi(records);
                    records.Update();
                    written = number;
                }
            } else {
                const auto fill = [this](dao::Recordset& row) { Forumalanlaritasi(row); };
                written = kind_.numbersNeverReused
                              ? addRecordUnderNewNumber(dbCorvane, records, kind_.table, fill)
                              : dbCorvane.AddNumbered(records, kind_.table, QStringLiteral("Count"), fill);
            }
            if (!vanished) {
                recordWritten(written);
                visits_->recordChanged(person, written, listInStep);
                indexRemains = visits_->writeIndex(person);
                transaction.Commit();
                visits_->committed();
            }
        }
    } catch (const dao::DaoError& error) {
        if (records.EditMode() != dao::EditMode::None)
            records.CancelUpdate();
        // The list shows what is stored; the fields keep what was typed.
        ignoringFailure([this, &person] { visits_->rebuild(person); });
        listSelect(visits_->rowOf(number));
        visitListChanged();
        ui::MsgBox(dilmetni(QStringLiteral("msgkayitkaydedilemedi")) + QStringLiteral("\r\n") +
                       engineErrorMessage(error),
                   ui::vbExclamation, title);
        return false;
    }
    if (cardGone) {
        if (ui::MsgBox(dilmetni(QStringLiteral("msgkartartikyok")), ui::vbYesNo | ui::vbExclamation, title) ==
            ui::vbYes)
            takePersonUpAgain();
        return false;
    }
    if (sameDay) {
        ui::MsgBox(dilmetni(QStringLiteral("msgaynigunkayit")), ui::vbExclamation, title);
        return false;
    }
    if (vanished) {
        if (ui::MsgBox(dilmetni(QStringLiteral("msgkayitbaskayerde")), ui::vbYesNo | ui::vbQuestion, title) !=
            ui::vbYes)
            return false;
        return writeRecord(0);
    }

    if (number != written) {
        const QSignalBlocker quiet(parts_.number);
        parts_.number->setText(QString::number(written));
        if (parts_.visits.numbers)
            parts_.visits.numbers->addItem(QString::number(written));
    }
    showNumber();
    listSelect(visits_->rowOf(written));
    visitListChanged();
    indexRowWritten(indexRemains);
    setCommandEnabled(parts_.deleteItem, deleteButton, true);
    setCommandEnabled(saveItem, saveButton, false);
    Eskialan();
    return true;
}

void RecordWindow::Sil()
{
    const qint64 number = recordNumber();
    const QString title = mainWindowCaption();
    const QString person = parts_.person->text();
    const auto stored = number != 0 ? readRecord(number) : std::nullopt;
    if (number == 0)
        return;
    if (!stored || !belongsToPerson(*stored)) {
        // Deleted or given to another person at another workstation meanwhile: said, and the
        // list shows what is stored.
        ui::MsgBox(dilmetni(QStringLiteral("msgkayitbulunamadi")), ui::vbInformation, title);
        ignoringFailure([this, &person] { visits_->rebuild(person); });
        listSelect(-1);
        visitListChanged();
        return;
    }
    const QString question =
        dilmetni(QStringLiteral("msgsilinecekkayit")) + basic::shortDateText(parts_.date->date()) + deleteQuestionTail();
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, title) != ui::vbYes)
        return;
    bool indexRemains = false;
    try {
        dao::Transaction transaction(dbCorvane);
        // Asked before anything is written: the list then loses the deleted row alone.
        const bool listInStep = visits_->inStepWithTable(person);
        beforeRecordDeleted();
        if (readRecord(number))
            kind_.recordset->Delete();
        visits_->recordChanged(person, number, listInStep);
        indexRemains = visits_->writeIndex(person);
        transaction.Commit();
        visits_->committed();
    } catch (const dao::DaoError& error) {
        ignoringFailure([this, &person] { visits_->rebuild(person); });
        listSelect(visits_->rowOf(number));
        visitListChanged();
        ui::MsgBox(dilmetni(QStringLiteral("msgkayitsilinemedi")) + QStringLiteral("\r\n") +
                       engineErrorMessage(error),
                   ui::vbExclamation, title);
        return;
    }
    visitListChanged();
    alanlaribosalt();
    indexRowWritten(indexRemains);
    recordDeleted();
}

// --- Change tracking ------------------------------------------------------------------------

QString RecordWindow::YeniAlanlar() const
{
    if (still_ > 0 && stillJoin_)
        return *stillJoin_;
    const QString join = joinWithDate(parts_.date->date());
    if (still_ > 0)
        stillJoin_ = join;
    return join;
}

QString RecordWindow::joinWithDate(QDate date) const
{
    QString join;
    for (const FieldBinding& field : bindings_) {
        // A label the window fills itself (the radiology report's sample name) is no box the
        // user types into: it changes with the boxes that make it.
        if (field.rules.plainText || qobject_cast<const QLabel*>(field.widget()))
            continue;
        join += field.widget() == parts_.date ? basic::shortDateText(date) : recordkit::shownText(field.widget());
    }
    return join;
}

void RecordWindow::Eskialan()
{
    snapshotStore() = YeniAlanlar();
    snapshotDate_ = parts_.date->date();
    setCommandEnabled(saveItem, saveButton, false);
}

bool RecordWindow::dateIsTheOnlyChange()
{
    return snapshotDate_ && *snapshotDate_ != parts_.date->date() &&
           joinWithDate(*snapshotDate_) == snapshotStore();
}

bool RecordWindow::blankTest() const
{
    for (const FieldBinding& field : bindings_) {
        const QWidget* control = field.widget();
        if (qobject_cast<const QDateEdit*>(control))
            continue;
        if (field.blank) {
            if (!field.blank())
                return true;
            continue;
        }
        if (qobject_cast<const QCheckBox*>(control) ? recordkit::isFilled(control) : recordkit::hasText(control))
            return true;
    }
    if (!parts_.number->text().isEmpty())
        return true;
    for (const QListWidget* list : {parts_.visits.dates, parts_.visits.staging, parts_.visits.numbers})
        if (list && list->currentItem() && list->currentItem()->isSelected() &&
            !list->currentItem()->text().isEmpty())
            return true;
    return false;
}

void RecordWindow::tuskontrol()
{
    // Any value of the record changed counts, the doctor or the date alone too: what was typed
    // is offered for saving and asked about before it is given up.
    const bool save = YeniAlanlar() != snapshotStore();
    setCommandEnabled(saveItem, saveButton, save && saveAllowed());
    setCommandEnabled(newItem, newButton, newAllowed());
    followNew();
}

bool RecordWindow::dateShownIsNotToday() const
{
    return parts_.date->date() != basic::Date();
}

bool RecordWindow::outputAllowed() const
{
    return commandEnabled(newItem);
}

bool RecordWindow::hasUnsavedEntries() const
{
    return commandEnabled(saveItem);
}

bool RecordWindow::unsavableEntriesMayGo()
{
    return mayLeaveEntries(
        {.window = this, .typed = YeniAlanlar() != snapshotStore(), .savable = saveAllowed()});
}

bool RecordWindow::kayitkontrol(bool cancellable)
{
    if (const std::optional<bool> saves = savedUnasked(); saves && hasUnsavedEntries()) {
        // Nothing is given up while the program ends but in its save step.
        if (ui::endingUnattended() && !ui::savingTypedEntries())
            return false;
        return !*saves || saveCommand();
    }
    return mayLeaveEntries({.window = this,
                            .typed = hasUnsavedEntries(),
                            .savable = true,
                            .newRecord = recordNumber() == 0,
                            .cancellable = cancellable,
                            .save = [this] { return saveCommand(); }});
}

// --- Person, visits and dates -----------------------------------------------------------------

QString RecordWindow::sisim() const
{
    QString name = parts_.person->text();
    while (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    return name;
}

void RecordWindow::takePersonUpAgain()
{
    // The card's name as the main window holds it now; its change takes the person up, and the
    // same name is taken up again as it is stored.
    const QString card = mainwindowparts::cardName();
    if (!card.isEmpty() && card != parts_.person->text())
        parts_.person->setText(card);
    else
        personChanged();
}

void RecordWindow::personChanged()
{
    const QString person = parts_.person->text();
    ignoringFailure([this, &person] {
        if (visits_->fromIndex(person))
            visitListChanged();
    });
    personTakingUp();
    ignoringFailure([this] { alanlaribosalt(); });
    if (parts_.band) {
        const QColor card = mainwindowparts::cardColour();
        if (card.isValid())
            controls::setGround(*parts_.band, card);
    }
    // Where the kind asks for it, today's visit is opened instead of a new record, wherever it
    // stands in the list.
    const auto today = visits_->entriesOn(basic::Date());
    if (kind_.opensTodaysRecord && !today.empty())
        selectVisit(today.back().count);
    personTakenUp();
}

bool RecordWindow::selectVisit(qint64 count)
{
    const int row = visits_->rowOf(count);
    if (row < 0)
        return false;
    if (parts_.visits.dates->currentRow() == row && recordNumber() == count)
        return true;
    if (parts_.visits.dates->currentRow() == row)
        visitPicked(row);
    else
        parts_.visits.dates->setCurrentRow(row);
    return recordNumber() == count;
}

void RecordWindow::listSelect(int row)
{
    selecting_ = true;
    parts_.visits.dates->setCurrentRow(row);
    if (row < 0)
        parts_.visits.dates->clearSelection();
    selecting_ = false;
}

void RecordWindow::visitPicked(int row)
{
    const qint64 wanted = recordkit::entryCount(parts_.visits.dates, row);
    const qint64 shown = recordNumber();
    // Unsaved entries are saved or given up as the user answers; Cancel, or a save that
    // failed, keeps the record shown.
    if (!kayitkontrol(true)) {
        listSelect(visits_->rowOf(shown));
        return;
    }
    // The captions the pick writes (the number, the age) are in one language, read once.
    const LanguageHold oneLanguage;
    const auto record = readRecord(wanted);
    if (!record) {
        // Deleted meanwhile at another workstation: the list shows what is stored.
        ignoringFailure([this] { visits_->rebuild(parts_.person->text()); });
        visitListChanged();
        listSelect(visits_->rowOf(shown));
        return;
    }
    // The entry is selected and the number written before the fields are filled, so the
    // window's hooks of the fill see the record they fill, and the command check that ends the
    // fill sees a stored visit, which is never blank: New, Preview and Print come on.
    listSelect(visits_->rowOf(wanted));
    {
        const QSignalBlocker quiet(parts_.number);
        parts_.number->setText(QString::number(wanted));
    }
    alanlaritasi(*record);
    setCommandEnabled(parts_.deleteItem, deleteButton, true);
    showNumber();
    showFollowUp(true);
    refreshAge();
}

void RecordWindow::numberChanged()
{
    if (!parts_.number->text().isEmpty()) {
        if (!loadRecord(recordNumber()))
            return;
        setCommandEnabled(parts_.deleteItem, deleteButton, true);
    }
    setCommandEnabled(saveItem, saveButton, false);
    followNew();
    showNumber();
}

void RecordWindow::showNumber()
{
    if (parts_.numberLabel) {
        parts_.numberLabel->setText(dilmetni(QStringLiteral("Numara")) + QStringLiteral(" : ") +
                                    parts_.number->text());
        parts_.numberLabel->setVisible(!parts_.number->text().isEmpty());
    }
    numberShown();
}

void RecordWindow::followNew()
{
    const bool on = outputAllowed();
    setCommandEnabled(QStringLiteral("mnuonizleme"), {}, on);
    setCommandEnabled(parts_.printItem, {}, on);
}

bool RecordWindow::hatalitarih()
{
    return dateWrong(true);
}

bool RecordWindow::dateWrong(bool ownRuleToo)
{
    const QDate date = parts_.date->date();
    const bool wrong = kitDateRuleHolds() ? recordkit::recordDateBreaksBirthRule(date) : !date.isValid();
    const bool ownRule = ownRuleToo && !wrong && !dateAllowed(date);
    if (!wrong && !ownRule)
        return false;
    ui::MsgBox(dilmetni(ownRule ? dateRefusalKey() : QStringLiteral("msghatalitarih")), ui::vbInformation,
               mainWindowCaption());
    {
        const FillGuard guard(this);
        const auto earlier = basic::parseDate(eskitarih);
        parts_.date->setDate(earlier ? earlier->date() : basic::Date());
    }
    tuskontrol();
    metnisec(*this);
    parts_.date->setFocus();
    return true;
}

void RecordWindow::dateGotFocus()
{
    eskitarih = basic::shortDateText(parts_.date->date());
    metnisec(*this);
}

void RecordWindow::dateChanged()
{
    tuskontrol();
    // The window's own rule waits until the date box is left: the date may be half typed.
    dateWrong(false);
    refreshAge();
}

void RecordWindow::dateLostFocus()
{
    hatalitarih();
    // Where the kind says so, a day that already has a visit shows that visit (after the
    // unsaved entries are settled); elsewhere the record being entered stays what it is.
    const qint64 leadsTo =
        kind_.dateLeaveShowsDaysRecord ? visits_->visitLeadingFrom(parts_.date->date(), recordNumber()) : 0;
    if (leadsTo != 0) {
        // A new record whose only change is its date is no entry to settle: the date typed is
        // the way to the day's visit.
        const bool onlyTheDate = recordNumber() == 0 && dateIsTheOnlyChange();
        if (onlyTheDate)
            Eskialan();
        // A kind of one record a day cannot store the entry on that visit's day: the day typed
        // is the way there, and the entry is settled on the day it had when the box was
        // entered. Kept (Cancel, a refused save), it shows the day typed again.
        const QDate typed = parts_.date->date();
        const auto earlier = basic::parseDate(eskitarih);
        const bool putBack = kind_.oneRecordPerDay && !onlyTheDate && earlier && earlier->date() != typed;
        if (putBack) {
            {
                const FillGuard guard(this);
                parts_.date->setDate(earlier->date());
            }
            tuskontrol();
        }
        const qint64 shown = recordNumber();
        if (!selectVisit(leadsTo) && putBack && recordNumber() == shown) {
            {
                const FillGuard guard(this);
                parts_.date->setDate(typed);
            }
            tuskontrol();
        }
        return;
    }
    followNew();
    refreshAge();
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parts_.date) {
        if (event->type() == QEvent::FocusIn)
            dateGotFocus();
        else if (event->type() == QEvent::FocusOut && leavesForAnotherControl(*static_cast<QFocusEvent*>(event)))
            dateLostFocus();
    } else if (watched == parts_.fee && event->type() == QEvent::FocusOut) {
        // Leaving the fee box writes the fee with two decimals.
        parts_.fee->setText(feeText(parts_.fee->text(), parts_.fee->maxLength()));
    } else if (watched == parts_.fee && event->type() == QEvent::MouseButtonDblClick) {
        feeBoxDoubleClicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RecordWindow::feeBoxDoubleClicked()
{
    openFeeWindow();
}

void RecordWindow::openFeeWindow()
{
    if (!parts_.fee)
        return;
    const recordkit::FeeRequest request{recordkit::feeDescription(windowTitle()),
                                        parts_.date ? parts_.date->date() : QDate(),
                                        parts_.doctor ? parts_.doctor->currentText() : QString(),
                                        parts_.person ? parts_.person->text() : QString(), parts_.fee->text()};
    recordkit::enterFee(*this, request, *parts_.fee);
}

// --- Commands -------------------------------------------------------------------------------

void RecordWindow::setCommandEnabled(const QString& item, const QString& buttonKey, bool enabled)
{
    if (QAction* action = menus_.item(item))
        action->setEnabled(enabled);
    if (!buttonKey.isEmpty() && parts_.toolbar)
        parts_.toolbar->setButtonEnabled(buttonKey, enabled);
    if (item == saveItem && parts_.saveFlag)
        parts_.saveFlag->setEnabled(enabled);
}

bool RecordWindow::commandEnabled(const QString& item) const
{
    if (item == saveItem && parts_.saveFlag)
        return parts_.saveFlag->isEnabled();
    const QAction* action = menus_.item(item);
    return action && action->isEnabled();
}

// --- Report ---------------------------------------------------------------------------------

QDate RecordWindow::reportDate() const
{
    return parts_.date->date();
}

QString RecordWindow::captionOf(const QString& control) const
{
    QPointer<const QWidget>& found = captionControls_[control];
    if (!found)
        found = findChild<QWidget*>(control);
    if (auto* label = qobject_cast<const QLabel*>(found))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(found))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(found))
        return frame->title();
    return {};
}

void RecordWindow::Yazılar()
{
    if (parts_.document) {
        // A written document is printed as it stands, its lines wrapping at the document's
        // width less the page's margin on both sides.
        const int margin = pageOptions().margin.value_or(solmarj);
        parts_.report->SetRightMargin(parts_.document->RightMargin() - 2 * margin);
        parts_.report->SetTextRTF(parts_.document->TextRTF());
        return;
    }
    composeReport(*parts_.report);
}

void RecordWindow::composeReport(richtext::RichTextBox& into)
{
    if (parts_.document) {
        recordkit::appendDocument(into, *parts_.document);
        return;
    }
    constexpr int hangingIndent = 3500;
    constexpr int rightMargin = 11500;
    recordkit::ReportWriter writer(*this, into);
    writer.paragraph(solmarj, hangingIndent, rightMargin);
    for (const recordkit::ReportBlock& block : reportBlocks()) {
        std::vector<const FieldBinding*> values;
        for (const FieldBinding& field : bindings_)
            if (field.print.block == block.id && field.print.pattern != recordkit::Pattern::None)
                values.push_back(&field);
        std::stable_sort(values.begin(), values.end(), [](const FieldBinding* a, const FieldBinding* b) {
            return a->print.rank < b->print.rank;
        });
        const bool filled = std::any_of(values.begin(), values.end(), [](const FieldBinding* field) {
            return recordkit::isFilled(field->widget());
        });
        if (!block.always && !filled)
            continue;
        if (block.lineFeedBefore)
            writer.write(QStringLiteral("\n"));
        if (block.titleTabs >= 0)
            writer.blockTitle(block.titleTabs, block.titleHeading
                                                   ? captionOf(QString::fromUtf8(block.titleHeading))
                                                   : windowTitle());
        if (block.content) {
            block.content(writer);
        } else {
            for (const FieldBinding* field : values) {
                QString heading =
                    field->print.heading ? captionOf(QString::fromUtf8(field->print.heading)) : QString();
                if (field->print.headingSuffix)
                    heading += QLatin1Char(' ') + dilmetni(QString::fromUtf8(field->print.headingSuffix));
                const QString value = recordkit::shownText(field->widget());
                const bool valueFilled = recordkit::isFilled(field->widget());
                switch (field->print.pattern) {
                case recordkit::Pattern::Titled:
                    writer.titled(heading, value);
                    break;
                case recordkit::Pattern::TitledAsIs:
                    if (valueFilled)
                        writer.titledAsIs(heading, value);
                    break;
                case recordkit::Pattern::InLine:
                    if (valueFilled)
                        writer.inLine(heading, value);
                    break;
                case recordkit::Pattern::Bare:
                    writer.bare(value);
                    break;
                case recordkit::Pattern::Custom:
                    writeCustom(*field, writer);
                    break;
                case recordkit::Pattern::None:
                case recordkit::Pattern::InBlock:
                    break;
                }
            }
        }
        if (block.after)
            block.after(writer);
    }
    writer.body();
}

// --- Settings -------------------------------------------------------------------------------

printing::FontStyle RecordWindow::reportFont() const
{
    return windowFontStyle(*this);
}

void RecordWindow::setReportFont(const printing::FontStyle& style, qint32 color)
{
    setWindowReportFont(*this, style, color);
    reportColor_ = color;
}

void RecordWindow::Setkayitlarioku()
{
    if (settingsPlace_.record == 0)
        return;
    readWindowReportSettings(settingsPlace_.record, settingsPlace_.formName, *this, parts_.templateLabel,
                             reportColor_);
}

void RecordWindow::setkayityaz()
{
    if (settingsPlace_.record == 0)
        return;
    writeWindowReportSettings(settingsPlace_.record, settingsPlace_.formName, *this, parts_.templateLabel,
                              reportColor_);
}

void RecordWindow::AyarOku()
{
    if (!settingsPlace_.geometryWords)
        return;
    if (!geometry_)
        geometry_ = new recordkit::WindowGeometry(*this, *settingsPlace_.geometryWords);
    geometry_->read();
}

void RecordWindow::Ayaryaz()
{
    if (geometry_)
        geometry_->write();
}

// --- Life of the window -----------------------------------------------------------------------

void RecordWindow::onLoad()
{
    {
        // The captioning names the person's label too ("lblisim" is captioned "İsim" in other
        // windows); that is no person to take up, and the label is left empty for the opener.
        const QSignalBlocker quiet(parts_.person);
        formdili(*this);
        parts_.person->setText(QString());
    }
    // A window is resized before it is first shown without a resize event: its body takes its
    // place now, so the controls stand in it as they will be shown.
    placeMenuBarAndBody();
    ignoringFailure([this] { recordLayout(); });
    ignoringFailure([this] { Setkayitlarioku(); });
    ignoringFailure([this] { AyarOku(); });
    // Tab starts at the record's date, then its doctor, and reads the window's other boxes top
    // to bottom, left to right in a row.
    controls::orderTabByReading(this, {parts_.date, parts_.doctor});
    // Nothing is typed yet: a window loaded and closed before it takes a person up has nothing
    // to save.
    Eskialan();
}

bool RecordWindow::onQueryUnload()
{
    // Unsaved entries are settled first: Cancel, or a save that failed, keeps the window open;
    // so does No to clearing what was typed into a record that cannot be saved yet.
    return kayitkontrol(true) && unsavableEntriesMayGo();
}

void RecordWindow::onUnload()
{
    ignoringFailure([this] { setkayityaz(); });
    ignoringFailure([this] { Ayaryaz(); });
}

void RecordWindow::placeMenuBarAndBody()
{
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

void RecordWindow::resizeBody(QSize size)
{
    resize(size.width(), size.height() + menuBar_->sizeHint().height());
}

void RecordWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeMenuBarAndBody();
    if (!layout_.entries().empty() && layout_.apply(this))
        ignoringFailure([this] { formuortala(*this); });
    afterResize();
}
