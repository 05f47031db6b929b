#include "controls/common/UiFrameController.h"
#include "controls/common/UiSchemes.h"
#include "controls/edits/UiEdit.h"
#include "controls/status/UiStatusBar.h"
#include "platform/system/SystemFacts.h"
#include "platform/widgets/graphics/Themes.h"
#include "platform/widgets/layouts/PropertyText.h"
#include "tests/controls/ControlTest.h"

namespace {

/// Writes down which of its three framing properties have been set.
class Recorder : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ plainColor WRITE setPlainColor)
    Q_PROPERTY(TColor FocusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(TFrameStyle FrameStyle READ frameStyle WRITE setFrameStyle)

public:
    using TCustomControl::TCustomControl;

    TColor plainColor() const { return m_plain; }
    void setPlainColor(TColor color) { note("Color", m_plain, color); }
    TColor focusColor() const { return m_focused; }
    void setFocusColor(TColor color) { note("FocusColor", m_focused, color); }
    TFrameStyle frameStyle() const { return m_style; }
    void setFrameStyle(TFrameStyle style) { note("FrameStyle", m_style, style); }

    QStringList written;

private:
    template <typename Value>
    void note(const char* name, Value& field, Value value)
    {
        field = value;
        written.append(name);
    }

    TColor m_plain = clNone;
    TColor m_focused = clNone;
    TFrameStyle m_style = fsNone;
};

/// One that chooses what it takes from the controller.
class Choosy : public Recorder {
    Q_OBJECT
    Q_PROPERTY(TUiFrameControllerNotifications FrameControllerNotifications MEMBER notifications)

public:
    using Recorder::Recorder;

    TUiFrameControllerNotifications notifications = fcpAll;
};

/// Reads the controller itself, and counts how often it is asked to.
class Client : public TCustomControl, public IFrameControllerClient {
public:
    using TCustomControl::TCustomControl;

    void ApplyFrameController() override { ++applied; }

    int applied = 0;
};

QStringList framingProperties(const QObject& object)
{
    QStringList names;
    for (int i = QObject::staticMetaObject.propertyCount(); i < object.metaObject()->propertyCount(); ++i)
        names.append(object.metaObject()->property(i).name());
    names.removeAll("RegIniFile");
    return names;
}

} // namespace

TEST(Colors, SplitIntoHueSaturationAndLuminanceOnAScaleOf240)
{
    const struct {
        TColor color;
        THsl hsl;
    } cases[] = {
        {clWhite, {0, 0, 240}},
        {clBlack, {0, 0, 0}},
        {clRed, {0, 240, 120}},
        {RGB(0, 128, 0), {80, 240, 60}},
        {RGB(100, 150, 200), {140, 114, 141}},
        {RGB(10, 20, 30), {140, 120, 19}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitColorHsl(c.color), c.hsl) << c.color;
}

TEST(Colors, AreMadeFromHueSaturationAndLuminance)
{
    const struct {
        THsl hsl;
        TColor color;
    } cases[] = {
        // 127.5 rounds to the even 128.
        {{0, 0, 120}, RGB(128, 128, 128)},
        // The hue is divided by 239, so 239 wraps round to red.
        {{239, 240, 120}, clRed},
        {{160, 240, 120}, RGB(4, 0, 255)},
        {{40, 120, 60}, RGB(95, 96, 32)},
        {{200, 100, 250}, clWhite},
        {{80, 240, 0}, clBlack},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorFromHsl(c.hsl.Hue, c.hsl.Saturation, c.hsl.Luminance), c.color) << c.hsl.Hue;
}

TEST(Colors, ShiftMixAndCompareByTheirParts)
{
    const TColor blue = RGB(100, 150, 200);
    const struct {
        const char* what;
        TColor result, expected;
    } cases[] = {
        {"darkened", DarkenColor(blue, 40), RGB(56, 106, 158)},
        {"lightened", LightenColor(blue, 40), RGB(163, 191, 222)},
        {"darkened by all", DarkenColor(clRed, 240), clBlack},
        {"lightened past all", LightenColor(clBlue, 200), clWhite},
        {"shifted by nothing", ShiftLuminance(clBtnFace, 0), clBtnFace},
        {"shifted up by a byte's worth", ShiftLuminance(blue, 300), LightenColor(blue, 44)},
        {"shifted down by a byte's worth", ShiftLuminance(blue, -300), DarkenColor(blue, 44)},
        {"mixed 77 of 255", MixColors(clWhite, clBlack, 77), RGB(77, 77, 77)},
        {"mixed half", MixColors(clRed, clBlue, 128), RGB(128, 0, 127)},
        {"mixed 190 of 255", MixColors(clWhite, RGB(20, 155, 240), 190), RGB(195, 230, 251)},
        {"opposite of red", OppositeHueColor(clRed, 120), RGB(0, 252, 255)},
        {"opposite of orange", OppositeHueColor(RGB(20, 155, 240), 180), RGB(255, 176, 128)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    EXPECT_FALSE(ColorsAreSimilar(clBlack, clWhite)) << "the luminance differs by 240";
    EXPECT_TRUE(ColorsAreSimilar(clRed, RGB(250, 10, 10)));
    EXPECT_FALSE(ColorsAreSimilar(RGB(0, 0, 255), RGB(0, 255, 255))) << "the hue differs by 40";
    // Hues 0 and 19 or 20, luminances 0 and 59 or 60.
    EXPECT_TRUE(ColorsAreSimilar(clRed, RGB(255, 121, 0)));
    EXPECT_FALSE(ColorsAreSimilar(clRed, RGB(255, 128, 0)));
    EXPECT_TRUE(ColorsAreSimilar(clBlack, RGB(63, 63, 63)));
    EXPECT_FALSE(ColorsAreSimilar(clBlack, RGB(64, 64, 64)));
}

TEST(Colors, TheSchemeIsTheDesktopsColourNameInAnyCase)
{
    const struct {
        const char* name;
        int scheme;
    } cases[] = {{"homestead", 1}, {"HomeStead", 1}, {"Metallic", 2}, {"NormalColor", 0}, {"", 0}};
    for (const auto& c : cases) {
        systemFacts().registry[R"(\Software\Microsoft\Windows\CurrentVersion\ThemeManager\ColorName)"] = c.name;
        EXPECT_EQ(DetectXPColorScheme(), c.scheme) << c.name;
    }
}

TEST(Colors, SchemesColourOnlyTheOfficeStyleWhileThemesAreOn)
{
    const QScopeGuard restore([] {
        SetThemesEnabled(true);
        XPColorScheme = 0;
        FullColorDisplay = true;
    });
    XPColorScheme = 1;
    const TColor tinted = MixColors(clHighlight, clWindow, 77);
    const TColor light = RGB(255, 255, 237), dark = RGB(184, 199, 146);
    const TSchemeColors olive{RGB(255, 238, 194), RGB(255, 217, 160), RGB(63, 93, 56)};
    const TSchemeColors system{LightenColor(tinted, 20), tinted, clHighlight};
    const TSchemeColors systemGradient{DarkenColor(clBtnFace, 20), clWindow, DarkenColor(clBtnFace, 40)};
    const TGradientColors systemBar{clWindow, DarkenColor(clBtnFace, 10)};
    const struct {
        TUiGradientColorStyle style;
        bool themes;
        bool fullColor;
        TSchemeColors selection;
        TGradientColors bar;
        TColor frame;
        TSchemeColors gradient;
    } cases[] = {
        {gcsMSOffice, true, true, olive, {light, dark}, RGB(127, 161, 119), {dark, light, dark}},
        {gcsMSOffice,
         true,
         false,
         {olive.Stop, olive.Stop, olive.Frame},
         {light, dark},
         RGB(127, 161, 119),
         {dark, light, dark}},
        {gcsMSOffice, false, true, system, systemBar, LightenColor(clBtnShadow, 30), systemGradient},
        {gcsSystem, true, true, system, systemBar, LightenColor(clBtnShadow, 30), systemGradient},
    };
    for (const auto& c : cases) {
        SetThemesEnabled(c.themes);
        FullColorDisplay = c.fullColor;
        const std::string where =
            QString("%1, themes %2, full colour %3").arg(c.style).arg(c.themes).arg(c.fullColor).toStdString();
        const TSchemeColors selection = SchemeSelectionColors(c.style);
        EXPECT_EQ(selection.Start, c.selection.Start) << where;
        EXPECT_EQ(selection.Stop, c.selection.Stop) << where;
        EXPECT_EQ(selection.Frame, c.selection.Frame) << where;
        EXPECT_EQ(SchemeBarColors(c.style).Start, c.bar.Start) << where;
        EXPECT_EQ(SchemeBarColors(c.style).Stop, c.bar.Stop) << where;
        EXPECT_EQ(SchemeFrameColor(c.style), c.frame) << where;
        const TSchemeColors gradient = SchemeGradientColors(c.style);
        EXPECT_EQ(gradient.Start, c.gradient.Start) << where;
        EXPECT_EQ(gradient.Stop, c.gradient.Stop) << where;
        EXPECT_EQ(gradient.Frame, c.gradient.Frame) << where;
    }
}

using Framing = ControlTest;

TEST_F(Framing, AControlsOwnFrameRefusesTheRoundedStyle)
{
    ReadLayout(form, R"(<TForm><TUiEdit name="edit" FrameStyle="fsFlatRounded" FrameHotStyle="fsFlatRounded"/>
        <TUiEdit name="old" FrameFocusStyle="fsFlatRounded"/>
        <TUiFrameController name="frames" FrameStyle="fsFlatRounded" FrameHotStyle="fsFlatRounded"/>
        <TUiStatusBar name="bar" SimpleFrameStyle="fsFlatRounded"/></TForm>)");
    for (const char* name : {"edit", "old", "frames"}) {
        const QObject& framed = *form.findChild<QObject*>(name);
        EXPECT_EQ(framed.property("FrameStyle").value<TFrameStyle>(), fsFlat) << name;
        EXPECT_EQ(framed.property("FrameHotStyle").value<TFrameStyle>(), fsFlatBold) << name;
    }
    EXPECT_EQ(FindComponent<TUiStatusBar>(form, "bar").SimpleFrameStyle(), fsFlat);
}

TEST_F(Framing, TheControllersColourTakesAnEqualFocusColourAlongAndTellsOnlyOfItself)
{
    TUiFrameController frames(&form);
    Recorder control(&form);
    frames.AddControl(control);
    EXPECT_EQ(control.written, (QStringList{"Color", "FocusColor", "FrameStyle"}));
    EXPECT_EQ(control.focusColor(), clWindow);

    control.written.clear();
    frames.SetColor(clRed);
    EXPECT_EQ(frames.FocusColor(), clRed);
    EXPECT_EQ(control.written, QStringList{"Color"});
    EXPECT_EQ(control.focusColor(), clWindow);

    frames.SetFocusColor(clYellow);
    frames.SetColor(clBlue);
    EXPECT_EQ(frames.FocusColor(), clYellow) << "a focus colour of its own stays";
}

TEST_F(Framing, AssigningAControllerCopiesEverythingAndTellsOnce)
{
    TUiFrameController source(&form), target(&form);
    ReadLayout(source, R"(<TUiFrameController Color="clRed" ParentColor="True" FlatButtonColor="clLime"
        FlatButtons="False" DisabledColor="clGray" ReadOnlyColor="clAqua" ReadOnlyColorOnFocus="True"
        FocusColor="clYellow" FrameColor="clNavy" FrameHotColor="clMaroon" FrameHotTrack="True"
        FrameHotStyle="fsBump" FrameSides="sdLeft" FrameStyle="fsStatus" FrameVisible="True"
        FramingPreference="fpCustomFraming"/>)");
    Client client(&form);
    Recorder recorder(&form);
    target.AddControl(client);
    target.AddControl(recorder);
    client.applied = 0;
    recorder.written.clear();

    target.Assign(source);
    const TUiFrameController defaults;
    const QStringList names = framingProperties(target);
    ASSERT_EQ(names.size(), 16);
    for (const QString& name : names) {
        const QByteArray property = name.toLatin1();
        EXPECT_NE(source.property(property), defaults.property(property)) << "a default: " << qPrintable(name);
        EXPECT_EQ(target.property(property), source.property(property)) << qPrintable(name);
    }
    EXPECT_EQ(client.applied, 1);
    EXPECT_EQ(recorder.written, (QStringList{"FocusColor", "FrameStyle"})) << "no colour, as the parent's is taken";
}

TEST_F(Framing, AControlTakesFromItsControllerWhatItChoseAndStoresTheRest)
{
    TUiFrameController frames(&form);
    Choosy choosy(&form);
    choosy.notifications = TUiFrameControllerNotifications(fcpAll) & ~fcpFrameStyle;
    Recorder plain(&form);
    for (Recorder* control : {static_cast<Recorder*>(&choosy), &plain})
        frames.AddControl(*control);
    EXPECT_EQ(choosy.written, (QStringList{"Color", "FocusColor"}));
    EXPECT_EQ(plain.written, (QStringList{"Color", "FocusColor", "FrameStyle"})) << "no choice takes everything";

    frames.SetFrameStyle(fsBump);
    frames.SetFocusColor(clRed);
    EXPECT_EQ(choosy.written, (QStringList{"Color", "FocusColor", "FocusColor"}));
    EXPECT_EQ(plain.frameStyle(), fsBump);

    const QString chosen = valueToText(QVariant::fromValue(choosy.notifications));
    ReadLayout(form, QString(R"(<TForm><TUiFrameController name="frames" FrameColor="clRed"/>
        <TUiEdit name="it" FrameController="frames" FrameStyle="fsGroove" FrameColor="clBlue"
        FrameControllerNotifications="%1"/></TForm>)")
                         .arg(chosen)
                         .toUtf8());
    const QByteArray written = WriteLayout(form);
    const QByteArray stored = written.mid(written.indexOf(R"(name="it")")).split('\n').constFirst();
    EXPECT_TRUE(stored.contains(R"(FrameStyle="fsGroove")")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("FrameColor=")) << stored.toStdString();
}

#include "FramingTest.moc"
