// Qt's own buttons and dialogs speak the program's language: Turkish with Qt's Turkish
// translations, English without them, switching back and forth with the setting.

#include "support/services/LanguageChoice.h"
#include "windowkit/QtTranslations.h"

#include <QDialogButtonBox>
#include <QPushButton>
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

} // namespace
