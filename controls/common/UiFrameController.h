#pragma once

#include "controls/common/UiRegIniFile.h"
#include "controls/common/UiTypes.h"
#include "platform/widgets/graphics/Color.h"

#include <QPointer>

/// A control that reads the controller's values itself, in place of having its properties set by name.
class IFrameControllerClient {
public:
    virtual void ApplyFrameController() = 0;

protected:
    ~IFrameControllerClient() = default;
};

/// Holds one set of framing properties and pushes every change to the controls attached to it.
class TUiFrameController : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TColor FlatButtonColor READ FlatButtonColor WRITE SetFlatButtonColor)
    Q_PROPERTY(bool FlatButtons READ FlatButtons WRITE SetFlatButtons)
    Q_PROPERTY(TColor DisabledColor READ DisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(TColor ReadOnlyColor READ ReadOnlyColor WRITE SetReadOnlyColor)
    Q_PROPERTY(bool ReadOnlyColorOnFocus READ ReadOnlyColorOnFocus WRITE SetReadOnlyColorOnFocus)
    Q_PROPERTY(TColor FocusColor READ FocusColor WRITE SetFocusColor)
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(TColor FrameHotColor READ FrameHotColor WRITE SetFrameHotColor)
    Q_PROPERTY(bool FrameHotTrack READ FrameHotTrack WRITE SetFrameHotTrack)
    Q_PROPERTY(TFrameStyle FrameHotStyle READ FrameHotStyle WRITE SetFrameHotStyle)
    Q_PROPERTY(TSides FrameSides READ FrameSides WRITE SetFrameSides)
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE SetFrameStyle)
    Q_PROPERTY(bool FrameVisible READ FrameVisible WRITE SetFrameVisible)
    Q_PROPERTY(TFramingPreference FramingPreference READ FramingPreference WRITE SetFramingPreference)
    Q_PROPERTY(TUiRegIniFile* RegIniFile READ RegIniFile WRITE SetRegIniFile)

public:
    using TComponent::TComponent;

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool on);
    TColor FlatButtonColor() const { return m_flatButtonColor; }
    void SetFlatButtonColor(TColor color);
    bool FlatButtons() const { return m_flatButtons; }
    void SetFlatButtons(bool on);
    TColor DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(TColor color);
    TColor ReadOnlyColor() const { return m_readOnlyColor; }
    void SetReadOnlyColor(TColor color);
    bool ReadOnlyColorOnFocus() const { return m_readOnlyColorOnFocus; }
    void SetReadOnlyColorOnFocus(bool on);
    TColor FocusColor() const { return m_focusColor; }
    void SetFocusColor(TColor color);
    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color);
    TColor FrameHotColor() const { return m_frameHotColor; }
    void SetFrameHotColor(TColor color);
    bool FrameHotTrack() const { return m_frameHotTrack; }
    void SetFrameHotTrack(bool on);
    TFrameStyle FrameHotStyle() const { return m_frameHotStyle; }
    void SetFrameHotStyle(TFrameStyle style);
    TSides FrameSides() const { return m_frameSides; }
    void SetFrameSides(TSides sides);
    TFrameStyle FrameStyle() const { return m_frameStyle; }
    void SetFrameStyle(TFrameStyle style);
    bool FrameVisible() const { return m_frameVisible; }
    void SetFrameVisible(bool on);
    TFramingPreference FramingPreference() const { return m_framingPreference; }
    void SetFramingPreference(TFramingPreference preference);
    TUiRegIniFile* RegIniFile() const { return m_regIniFile; }
    void SetRegIniFile(TUiRegIniFile* file) { m_regIniFile = file; }

    void AddControl(QObject& control);
    void RemoveControl(QObject& control) { m_controls.removeAll(&control); }

    /// Changes between the two reach the controls as one.
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();
    void Assign(const TUiFrameController& source);

    void DefineProperties(TFiler& filer) override;

    /// The properties that a controller may set on the object: all, unless it publishes a choice.
    static TUiFrameControllerNotifications ReadNotifications(const QObject& instance);
    /// Keeps the properties that a controller supplies out of the control's layout.
    static void DefineControlledProperties(TFiler& filer, TUiFrameControllerNotifications supplied);

protected:
    virtual void NotifyControl(QObject& control, TUiFrameControllerProperty property);
    void NotifyControls(TUiFrameControllerProperty property);
    void Loaded() override { NotifyControls(fcpAll); }

private:
    TColor m_color = clWindow;
    bool m_parentColor = false;
    TColor m_flatButtonColor = clBtnFace;
    bool m_flatButtons = true;
    TColor m_disabledColor = clBtnFace;
    TColor m_readOnlyColor = clInfoBk;
    bool m_readOnlyColorOnFocus = false;
    TColor m_focusColor = clWindow;
    TColor m_frameColor = clBtnShadow;
    TColor m_frameHotColor = clBtnShadow;
    bool m_frameHotTrack = false;
    TFrameStyle m_frameHotStyle = fsFlatBold;
    TSides m_frameSides = allSides;
    TFrameStyle m_frameStyle = fsFlat;
    bool m_frameVisible = false;
    TFramingPreference m_framingPreference = fpXPThemes;
    QPointer<TUiRegIniFile> m_regIniFile;
    int m_updateCount = 0;
    QList<QPointer<QObject>> m_controls;
};

/// A control's side of the tie to a frame controller. Either may be freed first.
class TUiFrameLink {
public:
    TUiFrameController* controller() const { return m_controller; }
    void attach(QObject& control, TUiFrameController* controller);

    /// Whether a client is to take the property over; it takes none while the controller's frame is not visible.
    bool takes(TUiFrameControllerProperty property) const { return isActive() && notifications.testFlag(property); }
    bool isActive() const { return m_controller && m_controller->FrameVisible(); }

    TUiFrameControllerNotifications notifications = fcpAll;

private:
    QPointer<TUiFrameController> m_controller;
};

// clang-format off

/// Gives a control its `m_frameLink` and publishes it. The choice of properties comes first, to be known on attaching.
#define PUBLISH_FRAME_LINK \
    Q_PROPERTY(TUiFrameControllerNotifications FrameControllerNotifications \
               READ FrameControllerNotifications WRITE SetFrameControllerNotifications) \
    Q_PROPERTY(TUiFrameController* FrameController READ FrameController WRITE SetFrameController) \
public: \
    TUiFrameController* FrameController() const { return m_frameLink.controller(); } \
    void SetFrameController(TUiFrameController* controller) { m_frameLink.attach(*this, controller); } \
    TUiFrameControllerNotifications FrameControllerNotifications() const { return m_frameLink.notifications; } \
    void SetFrameControllerNotifications(TUiFrameControllerNotifications set) { m_frameLink.notifications = set; } \
protected: \
    TUiFrameLink m_frameLink; \
private:

// clang-format on
