#pragma once

#include <QMenu>

// clang-format off

/// Publishes the properties and events of `TControl` in a class made with `TControlOn`. It goes after Q_OBJECT.
#define PUBLISH_CONTROL \
    Q_PROPERTY(int Left READ Left WRITE SetLeft) \
    Q_PROPERTY(int Top READ Top WRITE SetTop) \
    Q_PROPERTY(int Width READ Width WRITE SetWidth) \
    Q_PROPERTY(int Height READ Height WRITE SetHeight) \
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign) \
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors) \
    Q_PROPERTY(TSizeConstraints Constraints READ Constraints WRITE SetConstraints) \
    Q_PROPERTY(TBiDiMode BiDiMode READ BiDiMode WRITE SetBiDiMode) \
    Q_PROPERTY(bool ParentBiDiMode READ ParentBiDiMode WRITE SetParentBiDiMode) \
    Q_PROPERTY(TColor Color READ Color WRITE SetColor) \
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor) \
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D) \
    Q_PROPERTY(bool ParentCtl3D READ ParentCtl3D WRITE SetParentCtl3D) \
    Q_PROPERTY(TFont Font READ Font WRITE SetFont) \
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont) \
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint) \
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint) \
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint) \
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled) \
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible) \
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder) \
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop) \
    Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu) \
    Q_PROPERTY(TDragMode DragMode READ DragMode WRITE SetDragMode) \
    Q_PROPERTY(TDragKind DragKind READ DragKind WRITE SetDragKind) \
    Q_PROPERTY(Qt::CursorShape DragCursor READ DragCursor WRITE SetDragCursor) \
Q_SIGNALS: \
    void OnClick() override; \
    void OnDblClick() override; \
    void OnEnter() override; \
    void OnExit() override; \
    void OnResize() override; \
    void OnKeyDown(int& key, Qt::KeyboardModifiers modifiers) override; \
    void OnKeyUp(int& key, Qt::KeyboardModifiers modifiers) override; \
    void OnKeyPress(char32_t& character) override; \
    void OnMouseActivate(const TMouse& mouse, bool& swallow) override; \
    void OnMouseDown(const TMouse& mouse) override; \
    void OnMouseMove(const TMouse& mouse) override; \
    void OnMouseUp(const TMouse& mouse) override; \
    void OnMouseEnter() override; \
    void OnMouseLeave() override; \
    void OnMouseWheel(const TMouse& mouse, int delta, bool& handled) override; \
    void OnMouseWheelUp(const TMouse& mouse, bool& handled) override; \
    void OnMouseWheelDown(const TMouse& mouse, bool& handled) override; \
    void OnContextPopup(QPoint position, bool& handled) override; \
    void OnStartDrag() override; \
    void OnDragOver(TControl& source, QPoint position, TDragState state, bool& accept) override; \
    void OnDragDrop(TControl& source, QPoint position) override; \
    void OnEndDrag(TControl* target, QPoint position) override; \
    void OnStartDock() override; \
    void OnGetSiteInfo(TControl& client, bool& canDock) override; \
    void OnDockOver(TControl& client, QPoint position, TDragState state, bool& accept) override; \
    void OnUnDock(TControl& client, TControl* newSite, bool& allow) override; \
    void OnDockDrop(TControl& client) override; \
    void OnEndDock(TControl* site, QPoint position) override; \
private:

// clang-format on
