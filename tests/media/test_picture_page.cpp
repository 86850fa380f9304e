// The page of a record's pictures: printed with today's date and previewed with the record's,
// each picture at its place four times its thumbnail, an empty slot left blank; and printed to
// a PDF file that holds the pictures.

#include "MediaTestSupport.h"
#include "core/ProgramVariables.h"
#include "media/PicturePage.h"
#include "media/frmpicture.h"
#include "platform/clock/Clock.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"
#include "print/resimleriboyutla.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Operation = printing::RecordingSurface::Operation;
using Kind = printing::RecordingSurface::Kind;

namespace {

class PicturePrintout : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto surface = std::make_unique<printing::RecordingSurface>();
        printer = surface.get();
        printing::InstallPrinter(std::move(surface));
    }
    void TearDown() override
    {
        printing::InstallPrinter(nullptr);
        printing::SetPrinterChoice({});
    }

    // The picture window with slot 2 empty, the others holding a 640 x 480 picture (slot 6 a
    // portrait one), dated 6 May 2024.
    frmpicture& window()
    {
        frmpicture& shown = ui::Windows::get<frmpicture>();
        const QString wide = mediatest::writePicture(u"wide.png"_s, {640, 480}, Qt::red);
        const QString tall = mediatest::writePicture(u"tall.png"_s, {480, 640}, Qt::blue);
        for (int slot : {1, 3, 4, 5})
            shown.setSlotPath(slot, wide);
        shown.setSlotPath(6, tall);
        resimleriboyutla(shown);
        shown.Tag = u"06.05.2024"_s;
        return shown;
    }

    static QList<Operation> images(const printing::RecordingSurface& surface)
    {
        QList<Operation> found;
        for (const Operation& operation : surface.operations())
            if (operation.kind == Kind::Image)
                found << operation;
        return found;
    }

    printing::RecordingSurface* printer = nullptr;
};

TEST_F(PicturePrintout, EachPictureStandsAtItsPlaceFourTimesItsThumbnail)
{
    frmpicture& shown = window();
    shown.menuItem(u"mnuyazdır"_s)->trigger();
    const QList<Operation> drawn = images(*printer);
    // The logo's stand-in, then the five pictures; slot 2 leaves its place blank.
    ASSERT_EQ(drawn.size(), 6);
    const QPointF places[] = {{500, 2500}, {500, 6000}, {5000, 6000}, {500, 9500}, {5000, 9500}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drawn[i + 1].at, places[i]) << i;
        EXPECT_EQ(drawn[i + 1].size, i == 4 ? QSizeF(2250, 3000) : QSizeF(3000, 2250)) << i;
    }
    EXPECT_EQ(picturePlace(2), QPointF(5000, 2500));
    EXPECT_TRUE(printer->texts().contains(basic::shortDateText(basic::Date())));
    EXPECT_EQ(printer->operations().last().kind, Kind::EndDoc);
    ui::unload(&shown);
}

TEST_F(PicturePrintout, ThePreviewShowsTheRecordsDateAndPrintsOnRequest)
{
    frmpicture& shown = window();
    ui::testing::answerModal<frmprewive>([](frmprewive& preview) { preview.mnuyazdır->trigger(); });
    shown.menuItem(u"mnuonizleme"_s)->trigger();
    // The preview's Print prints the page once, with today's date.
    EXPECT_EQ(images(*printer).size(), 6);
    EXPECT_TRUE(yazdirilsin.isEmpty());
    ui::unload(&shown);
}

TEST_F(PicturePrintout, APdfFileHoldsThePictures)
{
    const QString file = QDir(testsupport::programFolder()).filePath(u"resimler.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmpicture& shown = window();
    shown.menuItem(u"mnuyazdır"_s)->trigger();
    ui::unload(&shown);
    ASSERT_TRUE(QFile::exists(file));
    QProcess list;
    list.start(u"pdfimages"_s, {u"-list"_s, file});
    ASSERT_TRUE(list.waitForFinished(30000));
    // A header of two lines, then one line per image: the logo's stand-in and five pictures.
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size() - 2, 6) << lines.join(u'\n').toStdString();
}

} // namespace
