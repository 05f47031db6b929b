#include "platform/widgets/forms/Form.h"

#include "platform/widgets/dialogs/InputDialog.h"
#include "platform/widgets/dialogs/MessageDialog.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/standard/Button.h"
#include "platform/widgets/standard/Label.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"

#include <QScreen>
#include <QTest>

TEST(Form, AHandlerCanTakeTheModalResultBackEvenAfterADialogOfItsOwn)
{
    TForm form;
    TButton ok(&form);
    ok.SetModalResult(mrOk);
    int clicks = 0;
    QObject::connect(&ok, &TButton::OnClick, [&] {
        if (++clicks == 1) {
            TMessageDialog("Not yet", mtWarning, mbOK).ShowModal();
            form.SetModalResult(mrNone);
            QTimer::singleShot(0, &ok, [&] { ok.Click(); });
        }
    });
    DialogScript script;
    script.onNextForm([&](TForm&) { QTest::mouseClick(&ok, Qt::LeftButton); });
    script.expectMessage("Not yet");

    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, KeysAndTheCloseBoxAnswerAMessageDialog)
{
    const struct {
        std::function<void(TForm&)> user;
        TModalResult expected;
    } cases[] = {
        {[](TForm&) { pressKey(Qt::Key_Return); }, mrYes},
        {[](TForm&) { pressKey(Qt::Key_Escape); }, mrNo},
        {[](TForm&) { pressKey(Qt::Key_N, Qt::AltModifier); }, mrNo},
        {[](TForm&) { pressKey(Qt::Key_Right), pressKey(Qt::Key_Return); }, mrNo},
        {[](TForm& form) { form.close(); }, mrCancel},
    };
    for (const auto& c : cases) {
        DialogScript script;
        script.onNextForm(c.user);
        EXPECT_EQ(TMessageDialog("Sure?", mtConfirmation, mbYes | mbNo).ShowModal(), c.expected) << &c - cases;
    }
}

TEST(Form, AHugeMessageKeepsItsButtonOnTheScreen)
{
    TMessageDialog dialog(QString("many words ").repeated(3000), mtError, mbOK);
    showActive(dialog);
    EXPECT_TRUE(dialog.screen()->geometry().contains(dialog.geometry()));
    EXPECT_TRUE(dialog.rect().contains(dialog.Buttons().first()->geometry()));
}

TEST(Form, AMessageBreaksAWordTooLongForALineAndOnlySuchAWord)
{
    const QString name = QString("long").repeated(40);
    const QString words = QString("many words ").repeated(60);
    const QString message = "Unreadable:\r\n  - " + name + " [Unknown gateway]\r\n" + words;
    TMessageDialog dialog(message, mtError, mbOK);
    showActive(dialog);
    EXPECT_EQ(dialog.Message(), message);
    const auto& label = *dialog.findChild<TLabel*>();
    const QRect shown =
        label.fontMetrics().boundingRect(QRect(0, 0, label.width(), 10'000), Qt::TextWordWrap, label.text());
    EXPECT_LE(shown.width(), label.width()) << "no line runs past the text's edge";
    EXPECT_TRUE(dialog.rect().contains(QRect(label.mapTo(&dialog, QPoint()), label.size())));
    EXPECT_TRUE(label.text().contains(words.trimmed())) << "other words stay whole";
}

TEST(Form, TheInputBoxGivesTheTypedTextOrTheDefault)
{
    DialogScript script;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        script.onNextForm([key](TForm&) { typeText("Zoë"), pressKey(key); });
    EXPECT_EQ(InputBox("Name", "Who?", "nobody"), "Zoë");
    EXPECT_EQ(InputBox("Name", "Who?", "nobody"), "nobody");
}

TEST(Form, AnErrorThatLeavesAHandlerIsShownAndTheProgramGoesOn)
{
    TForm form;
    TButton button(&form);
    QObject::connect(&button, &TButton::OnClick, [] { throw Exception("<b>Broken</b>"); });
    showActive(form);
    showHandlerErrors();
    DialogScript script;
    script.expectMessage("<b>Broken</b>");
    QTest::mouseClick(&button, Qt::LeftButton);
}

TEST(Form, AFixedFormIsCentredAndOnlyTheProgramResizesIt)
{
    TForm form;
    form.SetBorderStyle(bsSingle);
    form.SetPosition(poScreenCenter);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    showActive(form);
    EXPECT_EQ(form.geometry().center(), form.screen()->availableGeometry().center());
    form.resize(400, 400);
    form.SetClientHeight(120);
    EXPECT_EQ(form.size(), QSize(200, 120));
}

TEST(Form, AMainFormThatClosesWhileAppearingEndsTheProgramUnseen)
{
    TForm& form = Application().CreateForm<TForm>();
    QObject::connect(&form, &TForm::OnShow, [&] { form.Close(); });
    Application().Run();
    EXPECT_TRUE(Application().Terminated());
    EXPECT_FALSE(form.isVisible());
}

namespace {

class LaterForm : public TForm {
    Q_OBJECT
};

} // namespace

TEST(Form, TheApplicationMakesAFormWhenItIsFirstAskedForAndKeepsIt)
{
    TForm& main = Application().CreateForm<TForm>();
    LaterForm& later = Application().TheForm<LaterForm>();
    EXPECT_EQ(&Application().TheForm<LaterForm>(), &later);
    EXPECT_EQ(Application().Forms(), (QList<TForm*>{&main, &later}));
    Application().DestroyForms();
}

#include "FormTest.moc"
