#pragma once

#include "platform/widgets/controls/Control.h"

/// Follows the mouse while a control is dragged to a drop target or to a dock site. There is one at most, which frees
/// itself when the button is released or Escape is pressed.
class DragSession : public QObject {
public:
    /// Unless it is immediate, the drag starts once the mouse has moved a few pixels.
    static void begin(TControl& source, bool immediate);
    static bool isDragging(const TControl& source);

private:
    explicit DragSession(TControl& source);

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void start(TControl& source);
    void moveTo(TControl& source, QPoint screenPosition);
    void offer(TControl& source, TDragState state);
    void finish(TControl* source, bool drop);
    TControl* targetAt(TControl& source, QPoint screenPosition) const;

    QPointer<QWidget> m_source;
    QPointer<QWidget> m_target;
    std::optional<QPoint> m_origin;
    QPoint m_position;
    bool m_docks;
    bool m_started = false;
    bool m_accepted = false;
};
