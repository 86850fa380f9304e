#include "../platform/mail/MailerStandIn.h"
#include "MailFixture.h"

#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "mail/MailWizardPage.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/formdili.h"

#include <QCheckBox>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrlQuery>

namespace {

// A stand-in for the wizard's frame: the window with its page `Pano2` in front.
class MailPage : public MailFixture {
protected:
    void SetUp() override
    {
        MailFixture::SetUp();
        addMailPerson(QStringLiteral("Ayşe Öztürk"), QStringLiteral("Sayın"), QStringLiteral("ayse@example.com"));
        addMailPerson(QStringLiteral("Çağla Şen"), QString(), QStringLiteral("cagla@example.com"));
        window_.resize(400, 250);
        pano2_ = new QFrame(&window_);
        pano2_->setObjectName(QStringLiteral("Pano2"));
        page_ = new MailWizardPage(window_);
        page_->chosenNames = [this] { return chosen_; };
        page_->documentText = [] { return QStringLiteral("Belge metni"); };
        window_.show();
    }

    QWidget window_;
    QFrame* pano2_ = nullptr;
    MailWizardPage* page_ = nullptr;
    QStringList chosen_{QStringLiteral("Ayşe Öztürk"), QStringLiteral("Çağla Şen")};
};

} // namespace

TEST_F(MailPage, TheControlsStandOnTheSecondPageAndThePanelOverTheWindow)
{
    for (QWidget* control : std::initializer_list<QWidget*>{page_->OptismeGönder, page_->Chkiletiyeisimyaz,
                                                              page_->Opttoplugönder, page_->Chkgizle,
                                                              page_->butdosyaekle, page_->txtekle, page_->butonizleme})
        EXPECT_TRUE(pano2_->isAncestorOf(control)) << control->objectName().toStdString();
    EXPECT_EQ(page_->Ponizleme->parentWidget(), &window_);
    EXPECT_FALSE(page_->Ponizleme->isVisible());
    EXPECT_TRUE(page_->txtekle->isHidden());
    EXPECT_EQ(window_.findChild<QRadioButton*>(QStringLiteral("Opttoplugönder")), page_->Opttoplugönder);

    formdili(window_);
    EXPECT_EQ(page_->OptismeGönder->text(), QStringLiteral("İsme Gönder"));
    EXPECT_EQ(page_->Chkiletiyeisimyaz->text(), QStringLiteral("İletiye İsim Yaz"));
    EXPECT_FALSE(page_->Opttoplugönder->text().isEmpty());
    EXPECT_FALSE(page_->LKonu->text().isEmpty());
}

TEST_F(MailPage, EachWayShowsOnlyItsOwnBox)
{
    EXPECT_TRUE(page_->OptismeGönder->isChecked());
    EXPECT_FALSE(page_->Chkiletiyeisimyaz->isHidden());
    EXPECT_TRUE(page_->Chkgizle->isHidden());
    page_->Opttoplugönder->click();
    EXPECT_TRUE(page_->Opttoplugönder->isChecked());
    EXPECT_TRUE(page_->Chkiletiyeisimyaz->isHidden());
    EXPECT_FALSE(page_->Chkgizle->isHidden());
    page_->OptismeGönder->click();
    EXPECT_FALSE(page_->Chkiletiyeisimyaz->isHidden());
    EXPECT_TRUE(page_->Chkgizle->isHidden());
}

TEST_F(MailPage, TheStoredChoicesAreAppliedAndSomeoneElsesRecordGivesTheDefaults)
{
    SetKayıtlarıyaz({false, true, true, true});
    page_->Setkayitlarioku();
    EXPECT_TRUE(page_->Opttoplugönder->isChecked());
    EXPECT_FALSE(page_->OptismeGönder->isChecked());
    EXPECT_TRUE(page_->Chkgizle->isChecked());
    EXPECT_FALSE(page_->Chkgizle->isHidden());
    EXPECT_TRUE(page_->Chkiletiyeisimyaz->isHidden());

    readSettingRecord(mailSettingRecord);
    ayartamponu.formadi = QStringLiteral("frmwizarddrug");
    writeSettingRecord(mailSettingRecord);
    page_->Setkayitlarioku();
    EXPECT_TRUE(page_->OptismeGönder->isChecked());
    EXPECT_FALSE(page_->Chkiletiyeisimyaz->isChecked());
    EXPECT_FALSE(page_->Chkgizle->isChecked());
}

TEST_F(MailPage, TheAttachmentIsChosenShownAndRemovedByEmptyingIt)
{
    ui::testing::answerFileDialog([](const ui::FileDialogRequest& request) -> std::optional<ui::FileDialogAnswer> {
        EXPECT_EQ(request.kind, ui::FileDialogRequest::Open);
        EXPECT_TRUE(request.title.isEmpty());
        return ui::FileDialogAnswer{QStringLiteral("/tmp/rapor.pdf")};
    });
    QTest::mouseClick(page_->butdosyaekle, Qt::LeftButton);
    EXPECT_EQ(page_->txtekle->text(), QStringLiteral("/tmp/rapor.pdf"));
    EXPECT_FALSE(page_->txtekle->isHidden());
    ui::testing::cancelFileDialog();
    QTest::mouseClick(page_->butdosyaekle, Qt::LeftButton);
    EXPECT_EQ(page_->txtekle->text(), QStringLiteral("/tmp/rapor.pdf")) << "a cancelled dialog keeps the attachment";
    page_->txtekle->clear();
    EXPECT_TRUE(page_->txtekle->isHidden());
}

TEST_F(MailPage, ThePreviewShowsRecipientsSubjectAttachmentAndTheFirstPersonsGreeting)
{
    page_->applyChoices({true, true, false, false});
    page_->txtekle->setText(QStringLiteral("/tmp/rapor.pdf"));
    QTest::mouseClick(page_->butonizleme, Qt::LeftButton);
    EXPECT_TRUE(page_->Ponizleme->isVisible());
    EXPECT_EQ(page_->Txtkime->text(), QStringLiteral("ayse@example.com & cagla@example.com"));
    EXPECT_EQ(page_->txtileti->toPlainText(), QStringLiteral("Sayın Ayşe Öztürk,\nBelge metni"));
    EXPECT_EQ(page_->txteklidosya->text(), QStringLiteral("/tmp/rapor.pdf"));
    QTest::mouseClick(page_->buttamam, Qt::LeftButton);
    EXPECT_FALSE(page_->Ponizleme->isVisible());

    // A first name no longer in the registry: the document alone, nothing sent.
    chosen_.prepend(QStringLiteral("Yok Kişi"));
    page_->butonizleme_Click();
    EXPECT_EQ(page_->txtileti->toPlainText(), QStringLiteral("Belge metni"));
    page_->applyChoices({false, true, true, false});
    page_->butonizleme_Click();
    EXPECT_EQ(page_->Txtkime->text(), QStringLiteral("ayse@example.com; cagla@example.com"));
    EXPECT_EQ(page_->txtileti->toPlainText(), QStringLiteral("Belge metni"));
    EXPECT_TRUE(server_.messages().isEmpty());
}

TEST_F(MailPage, TheSubjectOfThePreviewIsSentButTextTypedThereIsNot)
{
    storeTestServer();
    page_->txtkonu->setText(QStringLiteral("Önceki konu"));
    page_->butonizleme_Click();
    page_->txtkonu->setText(QStringLiteral("Düzeltilmiş konu"));
    page_->txtileti->setPlainText(QStringLiteral("Elle yazılmış metin"));
    ui::testing::answerMessageBox(ui::vbOK);
    const MailReport report = page_->Butgönder_Click();
    EXPECT_EQ(report.sentCount(), 2);
    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 2);
    for (const QJsonObject& m : received) {
        EXPECT_EQ(m[u"subject"].toString(), QStringLiteral("Düzeltilmiş konu"));
        EXPECT_EQ(m[u"text"].toString().trimmed(), QStringLiteral("Belge metni"));
    }
    readSettingRecord(mailSettingRecord);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("frmwizardmail"));
}

TEST_F(MailPage, SendingWithoutOpeningTheSecondPageUsesTheStoredChoices)
{
    MailerStandIn mailer;
    SetKayıtlarıyaz({false, false, true, true});
    page_->Setkayitlarioku(); // the last step of the wizard's load
    page_->txtkonu->setText(QStringLiteral("Duyuru"));
    EXPECT_EQ(page_->Butgönder_Click().sentCount(), 2);
    const QUrlQuery query(mailer.recordedAddress());
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("bcc"), QUrl::FullyDecoded),
              (QStringList{QStringLiteral("ayse@example.com"), QStringLiteral("cagla@example.com")}));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Duyuru"));
}
