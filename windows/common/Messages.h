#pragma once

#include "Product.h"
#include "foundation/KPFunctions.h"

// The program's message boxes.

inline void showInformation(const QString& text)
{
    messageDlgEx(text, Product::name, mtInformation, mbOK, {"Ok"});
}

inline void showWarning(const QString& text, const QString& caption = Product::name)
{
    messageDlgEx(text, caption, mtWarning, mbOK, {"Ok"});
}

inline void showError(const QString& text, const QString& caption = Product::name)
{
    messageDlgEx(text, caption, mtError, mbOK, {"Ok"});
}

inline bool confirm(const QString& question, const QString& caption = Product::name)
{
    return messageDlgEx(question, caption, mtConfirmation, mbYes | mbNo, {"Yes", "No"}) == mrYes;
}
