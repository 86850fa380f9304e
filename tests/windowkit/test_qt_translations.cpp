// Qt's own buttons and dialogs speak the program's language: Turkish with Qt's Turkish
// translations, English without them, switching back and forth with the setting.

#include "platform/files/ProgramFolder.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/FileWindow.h"
#include "support/services/LanguageChoice.h"
#include "support/windows/ShownLanguage.h"
#include "windowkit/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct StandardTexts {
    QString yes, no, ok, cancel;
};

StandardTexts standardButtonTexts()
{
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok |
                         QDialogButtonBox::Cancel);
    const auto text = [&box](QDialogButtonBox::StandardButton button) {
        return box.button(button)->text().remove(u'&');
    };
    return {text(QDialogButtonBox::Yes), text(QDialogButtonBox::No), text(QDialogButtonBox::Ok),
            text(QDialogButtonBox::Cancel)};
}

class QtTranslations : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Later tests see Qt's English again.
        servicestest::useLanguage(u"en"_s);
        useQtTranslations();
    }
};

TEST_F(QtTranslations, TheStandardButtonsFollowTheProgramsLanguage)
{
    servicestest::useLanguage(u"tr"_s);
    useQtTranslations();
    StandardTexts texts = standardButtonTexts();
    EXPECT_EQ(texts.yes, u"Evet"_s);
    EXPECT_EQ(texts.no, u"Hayır"_s);
    EXPECT_EQ(texts.ok, u"Tamam"_s);
    EXPECT_EQ(texts.cancel, u"İptal"_s);

    servicestest::useLanguage(u"en"_s);
    useQtTranslations();
    texts = standardButtonTexts();
    EXPECT_EQ(texts.yes, u"Yes"_s);
    EXPECT_EQ(texts.no, u"No"_s);
    EXPECT_EQ(texts.ok, u"OK"_s);
    EXPECT_EQ(texts.cancel, u"Cancel"_s);
}

TEST_F(QtTranslations, LoadingTwiceKeepsOneTranslation)
{
    servicestest::useLanguage(u"tr"_s);
    useQtTranslations();
    useQtTranslations();
    servicestest::useLanguage(u"en"_s);
    useQtTranslations();
    EXPECT_EQ(standardButtonTexts().yes, u"Yes"_s) << "a second Turkish translation would still be installed";
}

// The open dialog of the documents, really shown in the Turkish program on the disease
// documents' folder: its own title, labels and buttons read Turkish. The folder keeps the name
// it has on disk, "Diseases", as every workstation and the record windows' summaries know it.
TEST_F(QtTranslations, TheFileDialogOnTheDiseasesFolderSpeaksTurkish)
{
    servicestest::useLanguage(u"tr"_s);
    useQtTranslations();
    const QString folder = QDir(files::programFolder()).filePath(u"Documents/Diseases"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    QString title;
    QStringList faults;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<ui::FileWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        faults = windowtest::englishTextsShown(*shown);
        for (const QPushButton* button : shown->findChildren<QPushButton*>())
            if (button->isVisible())
                buttons << button->text().remove(u'&');
        shown->reject();
    });
    ui::testing::setAnswering(false);
    ui::CommonDialog dialog;
    dialog.InitDir = folder;
    dialog.Filter = u"*.rtf|*.rtf"_s;
    EXPECT_FALSE(dialog.ShowOpen());
    ui::testing::setAnswering(true);
    EXPECT_EQ(title, u"Aç"_s);
    EXPECT_TRUE(buttons.contains(u"İptal"_s)) << buttons.join(u' ').toStdString();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

} // namespace
