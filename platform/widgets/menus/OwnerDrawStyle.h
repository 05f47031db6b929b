#pragma once

class QWidget;

/// Gives a menu or a menu bar a style that lets its items' own handlers measure and draw them.
void allowOwnerDrawing(QWidget& menu);
