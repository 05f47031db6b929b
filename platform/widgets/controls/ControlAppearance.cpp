#include "platform/widgets/controls/Control.h"

void TControl::SetColor(TColor color)
{
    if (color == Color())
        return;
    m_color.inherited = false;
    applyColor(color);
}

void TControl::SetParentColor(bool inherit)
{
    if (assign(m_color.inherited, inherit) && Parent())
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (const TControl* parent = Parent(); parent && ParentColor())
        applyColor(parent->Color());
}

void TControl::applyColor(TColor color)
{
    if (!assign(m_color.value, color))
        return;
    UpdatePalette();
    ColorChanged();
    for (TControl* child : Controls())
        child->ParentColorChanged();
}

void TControl::SetFont(const TFont& font)
{
    if (font == Font())
        return;
    m_font.inherited = false;
    applyFont(font);
}

void TControl::SetParentFont(bool inherit)
{
    if (assign(m_font.inherited, inherit))
        inheritFromParent();
}

void TControl::applyFont(const TFont& font)
{
    if (!assign(m_font.value, font))
        return;
    // Qt hands a font down to every child that has none of its own, whatever its ParentFont says.
    for (const TControl* child : Controls())
        child->m_widget.setFont(child->Font().toQFont());
    m_widget.setFont(font.toQFont());
    UpdatePalette();
    FontChanged();
    passOnToChildren();
}

void TControl::SetShowHint(bool show)
{
    if (show == ShowHint())
        return;
    m_showHint.inherited = false;
    applyShowHint(show);
}

void TControl::SetParentShowHint(bool inherit)
{
    if (assign(m_showHint.inherited, inherit))
        inheritFromParent();
}

void TControl::applyShowHint(bool show)
{
    if (assign(m_showHint.value, show))
        passOnToChildren();
}

void TControl::SetCtl3D(bool ctl3D)
{
    if (ctl3D == Ctl3D())
        return;
    m_ctl3D.inherited = false;
    applyCtl3D(ctl3D);
}

void TControl::SetParentCtl3D(bool inherit)
{
    if (assign(m_ctl3D.inherited, inherit))
        inheritFromParent();
}

void TControl::applyCtl3D(bool ctl3D)
{
    if (!assign(m_ctl3D.value, ctl3D))
        return;
    Ctl3DChanged();
    passOnToChildren();
}

void TControl::SetBiDiMode(TBiDiMode mode)
{
    if (mode == BiDiMode())
        return;
    m_biDiMode.inherited = false;
    applyBiDiMode(mode);
}

void TControl::SetParentBiDiMode(bool inherit)
{
    if (assign(m_biDiMode.inherited, inherit))
        inheritFromParent();
}

void TControl::applyBiDiMode(TBiDiMode mode)
{
    if (!assign(m_biDiMode.value, mode))
        return;
    for (const TControl* child : Controls())
        child->m_widget.setLayoutDirection(child->m_widget.layoutDirection());
    m_widget.setLayoutDirection(mode == bdRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    BiDiModeChanged();
    passOnToChildren();
}

void TControl::InheritFrom(const TControl& parent)
{
    if (&parent == Parent() && ParentColor() && Color() != parent.Color())
        ParentColorChanged();
    else if (ParentColor())
        applyColor(parent.Color());
    if (ParentFont())
        applyFont(parent.Font());
    if (ParentShowHint())
        applyShowHint(parent.ShowHint());
    if (ParentCtl3D())
        applyCtl3D(parent.Ctl3D());
    if (ParentBiDiMode())
        applyBiDiMode(parent.BiDiMode());
}

void TControl::inheritFromParent()
{
    if (const TControl* parent = Parent())
        InheritFrom(*parent);
}

void TControl::passOnToChildren()
{
    for (TControl* child : Controls())
        child->InheritFrom(*this);
}

void TControl::UpdatePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, toQColor(Color()));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, toQColor(Font().Color));
        palette.setColor(group, QPalette::WindowText, toQColor(Font().Color));
    }
    m_widget.setPalette(palette);
}
