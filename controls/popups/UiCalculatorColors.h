#pragma once

#include "platform/widgets/graphics/Color.h"

struct TUiCalculatorColors {
    Q_GADGET
    Q_PROPERTY(TColor NumberFont MEMBER NumberFont)
    Q_PROPERTY(TColor NumberBtns MEMBER NumberBtns)
    Q_PROPERTY(TColor OperatorFont MEMBER OperatorFont)
    Q_PROPERTY(TColor OperatorBtns MEMBER OperatorBtns)
    Q_PROPERTY(TColor CommandFont MEMBER CommandFont)
    Q_PROPERTY(TColor CommandBtns MEMBER CommandBtns)
    Q_PROPERTY(TColor DisplayFont MEMBER DisplayFont)
    Q_PROPERTY(TColor Display MEMBER Display)

public:
    TColor NumberFont = clWindowText;
    TColor NumberBtns = clBtnShadow;
    TColor OperatorFont = clWindowText;
    TColor OperatorBtns = clBtnShadow;
    TColor CommandFont = clWindowText;
    TColor CommandBtns = clBtnShadow;
    TColor DisplayFont = clWindowText;
    TColor Display = clWindow;

    bool operator==(const TUiCalculatorColors&) const = default;
};
