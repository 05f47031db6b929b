#pragma once

#include "controls/common/UiSchemes.h"
#include "platform/widgets/menus/MenuItem.h"

#include <QPointer>

/// Draws the menu items of the form that it stands on: with an icon bar, a gradient selection and shortcut texts. An
/// item that draws itself is left alone.
class TUiMenuController : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TUiGradientColorStyle GradientColorStyle READ GradientColorStyle WRITE SetGradientColorStyle)
    Q_PROPERTY(TColor SelectionColorStart READ SelectionColorStart WRITE SetSelectionColorStart)
    Q_PROPERTY(TColor SelectionColorStop READ SelectionColorStop WRITE SetSelectionColorStop)
    Q_PROPERTY(TColor SelectionFrameColor READ SelectionFrameColor WRITE SetSelectionFrameColor)
    Q_PROPERTY(TColor IconBarColorStart READ IconBarColorStart WRITE SetIconBarColorStart)
    Q_PROPERTY(TColor IconBarColorStop READ IconBarColorStop WRITE SetIconBarColorStop)
    Q_PROPERTY(TColor MenuColor READ MenuColor WRITE SetMenuColor)
    Q_PROPERTY(TColor MenuFontColor READ MenuFontColor WRITE SetMenuFontColor)

public:
    using TComponent::TComponent;
    ~TUiMenuController() override;

    /// The five colours after it count with `gcsCustom` only.
    TUiGradientColorStyle GradientColorStyle() const { return m_gradientColorStyle; }
    void SetGradientColorStyle(TUiGradientColorStyle style) { m_gradientColorStyle = style; }
    TColor SelectionColorStart() const { return m_selectionColorStart; }
    void SetSelectionColorStart(TColor color) { m_selectionColorStart = color; }
    TColor SelectionColorStop() const { return m_selectionColorStop; }
    void SetSelectionColorStop(TColor color) { m_selectionColorStop = color; }
    TColor SelectionFrameColor() const { return m_selectionFrameColor; }
    void SetSelectionFrameColor(TColor color) { m_selectionFrameColor = color; }
    TColor IconBarColorStart() const { return m_iconBarColorStart; }
    void SetIconBarColorStart(TColor color) { m_iconBarColorStart = color; }
    TColor IconBarColorStop() const { return m_iconBarColorStop; }
    void SetIconBarColorStop(TColor color) { m_iconBarColorStop = color; }
    TColor MenuColor() const { return m_menuColor; }
    void SetMenuColor(TColor color) { m_menuColor = color; }
    TColor MenuFontColor() const { return m_menuFontColor; }
    void SetMenuFontColor(TColor color) { m_menuFontColor = color; }

    /// Whether the user wants accelerators underlined only while the keyboard is in use.
    static bool AcceleratorsHidden();

    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void ComponentInserted(QObject& component) override;
    void ComponentRemoved(QObject& component) override;

private:
    void unhook(TMenuItem& item);
    TSchemeColors selectionColors() const;
    void drawItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, TOwnerDrawState state) const;
    void drawIconBar(const TMenuItem& item, TCanvas& canvas, const TRect& bar, bool selected) const;

    TUiGradientColorStyle m_gradientColorStyle = gcsSystem;
    TColor m_selectionColorStart = clBtnFace;
    TColor m_selectionColorStop = clBtnShadow;
    TColor m_selectionFrameColor = cl3DDkShadow;
    TColor m_iconBarColorStart = clWhite;
    TColor m_iconBarColorStop = clBtnFace;
    TColor m_menuColor = clWindow;
    TColor m_menuFontColor = clWindowText;
    QList<QPointer<TMenuItem>> m_hooked;
};
