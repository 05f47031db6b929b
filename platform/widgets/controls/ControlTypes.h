#pragma once

#include <QObject>
#include <QPoint>

inline namespace ControlTypes {
Q_NAMESPACE

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)
Q_FLAG_NS(TAnchors)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TBiDiMode { bdLeftToRight, bdRightToLeft };
Q_ENUM_NS(TBiDiMode)

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TBorderStyle)

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

enum TDragKind { dkDrag, dkDock };
Q_ENUM_NS(TDragKind)

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

} // namespace ControlTypes

/// Limits of a control's size; 0 is no limit.
struct TSizeConstraints {
    Q_GADGET
    Q_PROPERTY(int MinWidth MEMBER MinWidth)
    Q_PROPERTY(int MinHeight MEMBER MinHeight)
    Q_PROPERTY(int MaxWidth MEMBER MaxWidth)
    Q_PROPERTY(int MaxHeight MEMBER MaxHeight)

public:
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    bool operator==(const TSizeConstraints&) const = default;
};

/// The room that a container keeps free around its aligned children.
struct TPadding {
    Q_GADGET
    Q_PROPERTY(int Left MEMBER Left)
    Q_PROPERTY(int Top MEMBER Top)
    Q_PROPERTY(int Right MEMBER Right)
    Q_PROPERTY(int Bottom MEMBER Bottom)

public:
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TPadding&) const = default;
};

/// What the mouse did, at a point of the control's client area.
struct TMouse {
    Qt::MouseButton button = Qt::NoButton; ///< The button that went down or up.
    QPoint position = {};
    Qt::MouseButtons held = {};
    Qt::KeyboardModifiers modifiers = {};
    bool doubleClick = false;
};

/// Swaps left and right for a control that reads from right to left.
constexpr TAlignment mirroredIf(bool rightToLeft, TAlignment alignment)
{
    if (!rightToLeft || alignment == taCenter)
        return alignment;
    return alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

constexpr Qt::Alignment toQtAlignment(TAlignment alignment)
{
    if (alignment == taCenter)
        return Qt::AlignHCenter;
    return Qt::AlignAbsolute | (alignment == taLeftJustify ? Qt::AlignLeft : Qt::AlignRight);
}
