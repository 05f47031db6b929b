#include "controls/common/UiFrameController.h"

#include "controls/common/UiOldPropReader.h"
#include "platform/widgets/controls/Control.h"

namespace {

/// In the order in which they are pushed.
constexpr struct {
    TUiFrameControllerProperty flag;
    const char* name;
} controlledProperties[] = {
    {fcpParentColor, "ParentColor"},
    {fcpColor, "Color"},
    {fcpDisabledColor, "DisabledColor"},
    {fcpReadOnlyColor, "ReadOnlyColor"},
    {fcpReadOnlyColorOnFocus, "ReadOnlyColorOnFocus"},
    {fcpFocusColor, "FocusColor"},
    {fcpFlatButtonColor, "FlatButtonColor"},
    {fcpFlatButtons, "FlatButtons"},
    {fcpFrameColor, "FrameColor"},
    {fcpFrameHotColor, "FrameHotColor"},
    {fcpFrameHotTrack, "FrameHotTrack"},
    {fcpFrameHotStyle, "FrameHotStyle"},
    {fcpFrameSides, "FrameSides"},
    {fcpFrameStyle, "FrameStyle"},
    {fcpFrameVisible, "FrameVisible"},
    {fcpFramingPreference, "FramingPreference"},
};

void setIfPublished(QObject& instance, const char* name, const QVariant& value)
{
    if (instance.metaObject()->indexOfProperty(name) >= 0)
        instance.setProperty(name, value);
}

} // namespace

void TUiFrameController::SetColor(TColor color)
{
    if (color == m_color)
        return;
    if (m_focusColor == m_color)
        m_focusColor = color;
    m_color = color;
    m_parentColor = false;
    NotifyControls(fcpColor);
}

void TUiFrameController::SetParentColor(bool on)
{
    if (!assign(m_parentColor, on))
        return;
    NotifyControls(fcpParentColor);
    if (!on)
        NotifyControls(fcpColor);
}

void TUiFrameController::SetFrameHotTrack(bool on)
{
    if (!assign(m_frameHotTrack, on))
        return;
    if (on)
        SetFrameVisible(true);
    if (on && !Loading())
        m_frameSides = allSides;
    NotifyControls(fcpFrameHotTrack);
}

void TUiFrameController::SetFlatButtonColor(TColor color)
{
    if (assign(m_flatButtonColor, color))
        NotifyControls(fcpFlatButtonColor);
}

void TUiFrameController::SetFlatButtons(bool on)
{
    if (assign(m_flatButtons, on))
        NotifyControls(fcpFlatButtons);
}

void TUiFrameController::SetDisabledColor(TColor color)
{
    if (assign(m_disabledColor, color))
        NotifyControls(fcpDisabledColor);
}

void TUiFrameController::SetReadOnlyColor(TColor color)
{
    if (assign(m_readOnlyColor, color))
        NotifyControls(fcpReadOnlyColor);
}

void TUiFrameController::SetReadOnlyColorOnFocus(bool on)
{
    if (assign(m_readOnlyColorOnFocus, on))
        NotifyControls(fcpReadOnlyColorOnFocus);
}

void TUiFrameController::SetFocusColor(TColor color)
{
    if (assign(m_focusColor, color))
        NotifyControls(fcpFocusColor);
}

void TUiFrameController::SetFrameColor(TColor color)
{
    if (assign(m_frameColor, color))
        NotifyControls(fcpFrameColor);
}

void TUiFrameController::SetFrameHotColor(TColor color)
{
    if (assign(m_frameHotColor, color))
        NotifyControls(fcpFrameHotColor);
}

void TUiFrameController::SetFrameHotStyle(TFrameStyle style)
{
    if (assignFrameStyle(m_frameHotStyle, style))
        NotifyControls(fcpFrameHotStyle);
}

void TUiFrameController::SetFrameSides(TSides sides)
{
    if (assign(m_frameSides, sides))
        NotifyControls(fcpFrameSides);
}

void TUiFrameController::SetFrameStyle(TFrameStyle style)
{
    if (assignFrameStyle(m_frameStyle, style))
        NotifyControls(fcpFrameStyle);
}

void TUiFrameController::SetFrameVisible(bool on)
{
    if (assign(m_frameVisible, on))
        NotifyControls(fcpFrameVisible);
}

void TUiFrameController::SetFramingPreference(TFramingPreference preference)
{
    if (assign(m_framingPreference, preference))
        NotifyControls(fcpFramingPreference);
}

void TUiFrameController::AddControl(QObject& control)
{
    m_controls.removeAll(nullptr);
    if (m_controls.contains(&control))
        return;
    m_controls.append(&control);
    NotifyControl(control, fcpAll);
}

void TUiFrameController::EndUpdate()
{
    m_updateCount = std::max(0, m_updateCount - 1);
    NotifyControls(fcpAll);
}

void TUiFrameController::Assign(const TUiFrameController& source)
{
    BeginUpdate();
    for (const auto& each : controlledProperties)
        setProperty(each.name, source.property(each.name));
    // Writing the colour has cleared it.
    m_parentColor = source.m_parentColor;
    EndUpdate();
}

void TUiFrameController::DefineProperties(TFiler& filer)
{
    filer.storeIf("Color", !m_parentColor);
    DefineOldFrameProperties(filer, *this);
}

TUiFrameControllerNotifications TUiFrameController::ReadNotifications(const QObject& instance)
{
    const QVariant choice = instance.property("FrameControllerNotifications");
    return choice.isValid() ? choice.value<TUiFrameControllerNotifications>() : fcpAll;
}

void TUiFrameController::DefineControlledProperties(TFiler& filer, TUiFrameControllerNotifications supplied)
{
    for (const auto& each : controlledProperties)
        filer.storeIf(each.name, !supplied.testFlag(each.flag));
}

void TUiFrameController::NotifyControl(QObject& control, TUiFrameControllerProperty property)
{
    if (!TControl::of(&control))
        return;
    if (auto* client = dynamic_cast<IFrameControllerClient*>(&control))
        return client->ApplyFrameController();

    TUiFrameControllerNotifications wanted = ReadNotifications(control) & property;
    if (property == fcpAll && m_parentColor)
        wanted.setFlag(fcpColor, false);
    for (const auto& each : controlledProperties) {
        if (wanted.testFlag(each.flag))
            setIfPublished(control, each.name, QObject::property(each.name));
    }
}

void TUiFrameController::NotifyControls(TUiFrameControllerProperty property)
{
    if (m_updateCount > 0)
        return;
    for (const QPointer<QObject>& control : QList(m_controls)) {
        if (control)
            NotifyControl(*control, property);
    }
}

void TUiFrameLink::attach(QObject& control, TUiFrameController* controller)
{
    if (m_controller)
        m_controller->RemoveControl(control);
    m_controller = controller;
    if (controller)
        controller->AddControl(control);
}
