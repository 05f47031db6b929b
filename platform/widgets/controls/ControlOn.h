#pragma once

#include "platform/widgets/controls/Control.h"
#include "platform/widgets/controls/PublishControl.h"
#include "platform/widgets/forms/Guarded.h"

#include <QMetaMethod>
#include <QMouseEvent>

/// Makes a control of a Qt widget class, by turning the widget's events into the operations of `TControl`. The first
/// class below it holds Q_OBJECT and PUBLISH_CONTROL.
template <typename QtWidget>
class TControlOn : public QtWidget, public TControl {
protected:
    explicit TControlOn(QWidget* parent)
        : QtWidget(clientWidgetOf(parent))
        , TControl(static_cast<QWidget&>(*this))
    {
        if (Font().Color != clWindowText)
            TControl::UpdatePalette();
    }

    /// Whether anything is connected to the event.
    template <typename Signal>
    bool IsAssigned(Signal signal) const
    {
        return this->isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    bool HasClickHandler() const override
    {
        return this->isSignalConnected(this->metaObject()->method(this->metaObject()->indexOfSignal("OnClick()")));
    }

    bool event(QEvent* event) override
    {
        bool handled = true;
        guarded([&] {
            if (beforeEvent(*event))
                return event->accept();
            const QPointer<QWidget> alive(this);
            const bool deletes = event->type() == QEvent::DeferredDelete;
            handled = QtWidget::event(event);
            if (!deletes && alive)
                afterEvent(*event);
        });
        return handled;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        guarded([&] {
            if (swallowsActivation(*event))
                return;
            QtWidget::mousePressEvent(event);
            // Some widgets hand a double click on to this function.
            if (event->type() == QEvent::MouseButtonPress)
                handleMouse(*event);
        });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QtWidget::mouseDoubleClickEvent(event);
        guarded([&] { handleMouse(*event); });
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        QtWidget::mouseMoveEvent(event);
        guarded([&] { handleMouse(*event); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QtWidget::mouseReleaseEvent(event);
        guarded([&] { handleMouse(*event); });
    }

    void wheelEvent(QWheelEvent* event) override
    {
        guarded([&] {
            if (!handleWheel(*event))
                QtWidget::wheelEvent(event);
        });
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        guarded([&] {
            if (!DoContextPopup(event->pos()))
                QtWidget::contextMenuEvent(event);
        });
    }

    // Keys stop here: the window has had its turn before the control.
    void keyPressEvent(QKeyEvent* event) override
    {
        guarded([&] { handleKeyPress(*event, [this](QKeyEvent* passed) { DefaultKeyPress(passed); }); });
        event->accept();
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        guarded([&] {
            if (!handleKeyRelease(*event))
                QtWidget::keyReleaseEvent(event);
        });
        event->accept();
    }

    /// The widget's own handling of a key that `KeyDown` and `KeyPress` let through.
    virtual void DefaultKeyPress(QKeyEvent* event) { QtWidget::keyPressEvent(event); }
};
