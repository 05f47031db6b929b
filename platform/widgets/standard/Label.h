#pragma once

#include "platform/widgets/controls/ControlOn.h"

#include <QLabel>

inline namespace LabelTypes {
Q_NAMESPACE

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

enum TEllipsisPosition { epNone, epEndEllipsis };
Q_ENUM_NS(TEllipsisPosition)

} // namespace LabelTypes

/// Shows its caption as it is: never as markup, and with "&" as a plain character. CR, LF and CR LF break the line.
/// Under `AutoSize`, which is on at first, it is as large as its text. Without it, a line too long for the label may
/// end in an ellipsis.
class TLabel : public TControlOn<QLabel> {
    Q_OBJECT
    PUBLISH_CONTROL
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE SetWordWrap)
    Q_PROPERTY(TEllipsisPosition EllipsisPosition READ EllipsisPosition WRITE SetEllipsisPosition)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TLabel(QWidget* parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout layout);
    void SetWordWrap(bool wrap);
    TEllipsisPosition EllipsisPosition() const { return m_ellipsis; }
    void SetEllipsisPosition(TEllipsisPosition position);

    bool IsWindowed() const override { return false; }
    void AdjustSize() override;

protected:
    /// What the widget is given to show for the caption.
    virtual QString ShownText() const;

    bool CanAutoSize(QSize& size) const override;
    void Loaded() override { TextChanged(); }
    void TextChanged() override;
    void FontChanged() override { TextChanged(); }
    void BiDiModeChanged() override { updateAlignment(); }
    void Resize() override;

private:
    void updateAlignment();
    void showText();

    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
    TEllipsisPosition m_ellipsis = epNone;
};
