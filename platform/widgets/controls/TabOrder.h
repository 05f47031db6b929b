#pragma once

class QWidget;

/// A widget's place among its siblings for the Tab key, -1 without a parent. It need not be a control.
int tabOrderOf(const QWidget& widget);
void placeInTabOrder(QWidget& widget, int order);

/// The tab stop after or before `current`, which need not be one itself; null if the container has none.
QWidget* nextTabStop(const QWidget& container, const QWidget* current, bool forward);
