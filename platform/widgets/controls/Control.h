#pragma once

#include "platform/widgets/components/Action.h"
#include "platform/widgets/controls/ControlTypes.h"
#include "platform/widgets/controls/Placement.h"
#include "platform/widgets/graphics/Font.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class TDockTree;
class TForm;

/// What every control has beyond its Qt widget: bounds with alignment and anchors, colour and font taken from the
/// parent, and input as overridable operations that raise events. `TControlOn` joins it to a widget class, and
/// `PUBLISH_CONTROL` publishes it.
class TControl : public TStorable {
public:
    /// The object's control side, or null if it is no control (any more).
    static TControl* of(const QObject* object) { return dynamic_cast<TControl*>(const_cast<QObject*>(object)); }

    // The tree (Control.cpp)

    QWidget& Widget() const { return m_widget; }
    /// The widget that holds the children: the control's own, unless it has a menu bar or scrolls.
    virtual QWidget* ClientWidget() const { return &m_widget; }
    TControl* Parent() const;
    void SetParent(TControl* parent);
    TForm* ParentForm() const;
    QList<TControl*> Controls() const;
    /// False for controls that only paint: they take neither focus nor children.
    virtual bool IsWindowed() const { return true; }

    QObjectList GetChildren() const override { return storedChildrenOf(m_widget); }
    void DefineProperties(TFiler& filer) override;

    // State (Control.cpp)

    /// The control's own switches; a disabled or hidden parent does not change them.
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    /// Makes the control visible, and also what hides it from view: a page control turns to the page that holds it.
    void Show();

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint) { m_hint = hint; }

    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* menu);
    TAction* Action() const { return m_action; }
    void SetAction(TAction* action);
    /// True if this control or one inside it has carried out an action that has no handler of its own.
    virtual bool ExecuteAction(TAction& action);

    // What a control takes from its parent until it is given a value of its own (ControlAppearance.cpp)

    TColor Color() const { return m_color.value; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_color.inherited; }
    void SetParentColor(bool inherit);
    const TFont& Font() const { return m_font.value; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return m_font.inherited; }
    void SetParentFont(bool inherit);
    bool ShowHint() const { return m_showHint.value; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return m_showHint.inherited; }
    void SetParentShowHint(bool inherit);
    bool Ctl3D() const { return m_ctl3D.value; }
    void SetCtl3D(bool ctl3D);
    bool ParentCtl3D() const { return m_ctl3D.inherited; }
    void SetParentCtl3D(bool inherit);
    TBiDiMode BiDiMode() const { return m_biDiMode.value; }
    void SetBiDiMode(TBiDiMode mode);
    bool ParentBiDiMode() const { return m_biDiMode.inherited; }
    void SetParentBiDiMode(bool inherit);
    bool UseRightToLeftAlignment() const { return BiDiMode() == bdRightToLeft; }

    /// Takes over each of the five values that the control inherits.
    void InheritFrom(const TControl& parent);

    // Bounds, in the parent's client area (ControlBounds.cpp)

    TRect BoundsRect() const { return TRect::from(m_widget.geometry()); }
    virtual void SetBounds(const TRect& bounds);
    int Left() const { return BoundsRect().Left; }
    void SetLeft(int left) { SetBounds(BoundsRect().moved(left - Left(), 0)); }
    int Top() const { return BoundsRect().Top; }
    void SetTop(int top) { SetBounds(BoundsRect().moved(0, top - Top())); }
    int Width() const { return m_widget.width(); }
    void SetWidth(int width) { SetSize(width, Height()); }
    int Height() const { return m_widget.height(); }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height) { SetBounds(TRect::fromSize(Left(), Top(), width, height)); }
    virtual TRect ClientRect() const { return TRect::from(ClientWidget()->rect()); }

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints Constraints() const { return m_constraints; }
    void SetConstraints(const TSizeConstraints& constraints);
    TPadding Padding() const { return m_padding; }
    void SetPadding(const TPadding& padding);
    bool AutoSize() const { return m_autoSize; }
    virtual void SetAutoSize(bool autoSize);

    /// Applies `AutoSize` and the constraints anew.
    virtual void AdjustSize();
    /// Places the aligned and anchored children.
    void Realign();

    /// Holds back a control's `Realign` for as long as it lives.
    class AlignLock {
        Q_DISABLE_COPY_MOVE(AlignLock)

    public:
        explicit AlignLock(TControl& control);
        ~AlignLock();

    private:
        QPointer<QWidget> m_widget;
    };

    // Focus (ControlFocus.cpp)

    bool Focused() const { return m_widget.hasFocus(); }
    /// Whether the control and all above it, up to its window, are visible and enabled.
    bool CanFocus() const;
    /// Takes the focus if it can, once what hides it from view has shown it.
    void SetFocus();
    /// Gives the focus to the first tab stop inside.
    void SelectFirst();
    bool TabStop() const { return m_widget.focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool tabStop);
    int TabOrder() const;
    void SetTabOrder(int order);
    /// If the character is Enter, clears it and moves on as the Tab key would, once the present event is over.
    bool TurnEnterIntoTab(char32_t& character);

    /// Runs `DoExit` and `DoEnter` on the controls that the focus of this window has left and reached.
    void TrackFocus();

    // Input (ControlInput.cpp)

    /// Raises `OnClick` or, without a handler, executes the action.
    virtual void Click();

    // Dragging and docking (ControlDragging.cpp)

    TDragMode DragMode() const { return m_dragMode; }
    void SetDragMode(TDragMode mode) { m_dragMode = mode; }
    TDragKind DragKind() const { return m_dragKind; }
    void SetDragKind(TDragKind kind) { m_dragKind = kind; }
    Qt::CursorShape DragCursor() const { return m_dragCursor; }
    void SetDragCursor(Qt::CursorShape cursor) { m_dragCursor = cursor; }
    void BeginDrag(bool immediate);
    bool Dragging() const;

    bool DockSite() const { return m_dockSite; }
    void SetDockSite(bool site);
    TControl* HostDockSite() const { return of(m_hostDockSite); }
    QList<TControl*> DockClients() const;
    /// Docks the control in a site or, with none, lets it float. False if its present site does not let it go.
    bool ManualDock(TControl* site);

protected:
    explicit TControl(QWidget& widget);
    ~TControl() override;

    /// The widget to put a child of `parent` in.
    static QWidget* clientWidgetOf(QWidget* parent);

    virtual void EnabledChanged() { m_widget.update(); }
    virtual void TextChanged() { m_widget.update(); }
    virtual void ParentChanged() {}
    virtual void ColorChanged() { m_widget.update(); }
    /// The parent's colour, or `ParentColor`, has changed.
    virtual void ParentColorChanged();
    virtual void FontChanged() { m_widget.update(); }
    virtual void Ctl3DChanged() { m_widget.update(); }
    virtual void BiDiModeChanged() { m_widget.update(); }
    /// Visual themes were switched, or the palette changed.
    virtual void ThemeChanged() { m_widget.update(); }
    /// Shows `Color` and the font's colour on a widget that Qt paints.
    virtual void UpdatePalette();
    virtual void ShowWidget(bool visible);
    /// Something inside this child is to be seen. Each control passes the request on to its parent.
    virtual void ShowControl(TControl& child);

    virtual void ActionChange(const TActionChange& change);
    virtual bool HasClickHandler() const { return false; }

    /// Narrows the client rectangle to the room for aligned children.
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void AlignControls(TRect rect);
    /// Under `AutoSize`, changes the proposed size to the one wanted; by default that which fits the children.
    virtual bool CanAutoSize(QSize& size) const;
    virtual void ConstrainedResize(TSizeConstraints&) const {}
    virtual void Resize();

    virtual void DoEnter() { OnEnter(); }
    virtual void DoExit() { OnExit(); }
    /// The focus of the control's form has moved to `focused`, which may be null or no control.
    virtual void FocusChanged(QWidget* /*focused*/) {}

    virtual void DblClick() { OnDblClick(); }
    virtual void MouseDown(const TMouse& mouse) { OnMouseDown(mouse); }
    virtual void MouseMove(const TMouse& mouse) { OnMouseMove(mouse); }
    virtual void MouseUp(const TMouse& mouse) { OnMouseUp(mouse); }
    /// Not called while designing.
    virtual void MouseEnter() { OnMouseEnter(); }
    virtual void MouseLeave() { OnMouseLeave(); }
    /// True if the wheel was handled.
    virtual bool DoMouseWheel(const TMouse& mouse, int delta);
    /// True if the request for a context menu was handled.
    virtual bool DoContextPopup(QPoint position);

    /// Setting the key (a `Qt::Key`) or the character to 0 keeps it from the widget.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers modifiers) { OnKeyDown(key, modifiers); }
    virtual void KeyUp(int& key, Qt::KeyboardModifiers modifiers) { OnKeyUp(key, modifiers); }
    virtual void KeyPress(char32_t& character) { OnKeyPress(character); }
    /// Whether a key is the control's own. The others are first offered to the whole window, as dialog keys or
    /// accelerators.
    virtual bool WantsKey(const QKeyEvent& event) const;
    /// True if this control or one inside it took the key, which the focused control did not want.
    virtual bool DialogKey(int key, Qt::KeyboardModifiers modifiers);
    virtual bool DialogChar(char32_t character);

    virtual void DragOver(TControl& source, QPoint position, TDragState state, bool& accept)
    {
        OnDragOver(source, position, state, accept);
    }
    virtual void DragDrop(TControl& source, QPoint position) { OnDragDrop(source, position); }
    virtual void GetSiteInfo(TControl& client, bool& canDock) { OnGetSiteInfo(client, canDock); }
    /// Gives a control that docks here its parent.
    virtual void DockClient(TControl& client);
    /// A client has left the site; `formerParent` held it.
    virtual void DockClientLeft(TControl* /*formerParent*/) { Realign(); }
    /// A client's caption or visibility has changed.
    virtual void DockNotification(TControl& /*client*/) { m_widget.update(); }
    /// What arranges a site's clients; without one they keep their bounds.
    virtual std::unique_ptr<TDockTree> CreateDockManager();
    const TDockTree* DockManager() const { return m_dockManager.get(); }

    /// Whether releasing the left button inside runs `Click`.
    void SetClickEvents(bool on) { m_clickEvents = on; }
    /// Whether a second quick press runs `DblClick`; otherwise it is a press like the first.
    void SetDoubleClicks(bool on) { m_doubleClicks = on; }

    // The events: signals of the class that holds PUBLISH_CONTROL.
    // Not pure: a base that sizes itself raises events before the class with the signals is constructed.
    virtual void OnClick() {}
    virtual void OnDblClick() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnResize() {}
    virtual void OnKeyDown(int& /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    virtual void OnKeyUp(int& /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    virtual void OnKeyPress(char32_t& /*character*/) {}
    virtual void OnMouseActivate(const TMouse& /*mouse*/, bool& /*swallow*/) {}
    virtual void OnMouseDown(const TMouse& /*mouse*/) {}
    virtual void OnMouseMove(const TMouse& /*mouse*/) {}
    virtual void OnMouseUp(const TMouse& /*mouse*/) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseWheel(const TMouse& /*mouse*/, int /*delta*/, bool& /*handled*/) {}
    virtual void OnMouseWheelUp(const TMouse& /*mouse*/, bool& /*handled*/) {}
    virtual void OnMouseWheelDown(const TMouse& /*mouse*/, bool& /*handled*/) {}
    virtual void OnContextPopup(QPoint /*position*/, bool& /*handled*/) {}
    virtual void OnStartDrag() {}
    virtual void OnDragOver(TControl& /*source*/, QPoint /*position*/, TDragState /*state*/, bool& /*accept*/) {}
    virtual void OnDragDrop(TControl& /*source*/, QPoint /*position*/) {}
    virtual void OnEndDrag(TControl* /*target*/, QPoint /*position*/) {}
    virtual void OnStartDock() {}
    virtual void OnGetSiteInfo(TControl& /*client*/, bool& /*canDock*/) {}
    virtual void OnDockOver(TControl& /*client*/, QPoint /*position*/, TDragState /*state*/, bool& /*accept*/) {}
    virtual void OnUnDock(TControl& /*client*/, TControl* /*newSite*/, bool& /*allow*/) {}
    virtual void OnDockDrop(TControl& /*client*/) {}
    virtual void OnEndDock(TControl* /*site*/, QPoint /*position*/) {}

private:
    template <typename QtWidget>
    friend class TControlOn;
    friend class DragSession;
    friend class TForm;

    template <typename Value>
    struct Inheritable {
        Value value;
        bool inherited = true;
    };

    // How TControlOn hands in the widget's events. Those that return true have used the event up.
    bool beforeEvent(QEvent& event);
    void afterEvent(const QEvent& event);
    bool swallowsActivation(const QMouseEvent& event);
    void handleMouse(QMouseEvent& event);
    bool handleWheel(const QWheelEvent& event);
    bool offerToWindow(const QKeyEvent& event);
    void handleKeyPress(QKeyEvent& event, const std::function<void(QKeyEvent*)>& passOn);
    bool handleKeyRelease(const QKeyEvent& event);
    bool isKeyTarget() const;

    void syncEnabled();
    void syncSize();
    void noteVisible(bool visible);
    void inheritFromParent();
    void passOnToChildren();
    void applyColor(TColor color);
    void applyFont(const TFont& font);
    void applyShowHint(bool show);
    void applyCtl3D(bool ctl3D);
    void applyBiDiMode(TBiDiMode mode);
    void placeAnchored(TControl& child) const;
    void wrapAroundChildren();
    void broadcastFocus(QWidget* focused);

    QWidget& m_widget;
    QString m_caption;
    QString m_hint;
    bool m_enabled = true;
    bool m_visible = true;
    QPointer<QWidget> m_popupMenu;
    QPointer<TAction> m_action;

    Inheritable<TColor> m_color{clWindow, false};
    Inheritable<TFont> m_font{};
    Inheritable<bool> m_showHint{false};
    Inheritable<bool> m_ctl3D{true};
    Inheritable<TBiDiMode> m_biDiMode{bdLeftToRight};

    TAlign m_align = alNone;
    TAnchors m_anchors = akLeft | akTop;
    std::optional<TAnchorRule> m_anchorRule;
    TSizeConstraints m_constraints;
    TPadding m_padding;
    QSize m_knownSize;
    bool m_autoSize = false;
    bool m_aligning = false;
    int m_alignLocks = 0;

    QPointer<QWidget> m_entered; ///< In a window: the innermost control that `DoEnter` has run on.
    bool m_clickEvents = true;
    bool m_doubleClicks = true;
    bool m_clickPending = false;

    TDragMode m_dragMode = dmManual;
    TDragKind m_dragKind = dkDrag;
    Qt::CursorShape m_dragCursor = Qt::DragMoveCursor;
    bool m_dockSite = false;
    QPointer<QWidget> m_hostDockSite;
    std::unique_ptr<TDockTree> m_dockManager;
};
