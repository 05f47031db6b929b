#pragma once

#include "platform/widgets/components/Timer.h"

#include <QEvent>

/// Asks a pane whether it blinks; one that does accepts the event.
inline constexpr auto BlinkQueryEvent = QEvent::Type(0xB3E8);

/// Hands a blinking pane the new phase.
struct TBlinkEvent : QEvent {
    static constexpr auto eventType = QEvent::Type(0xB3E9);

    explicit TBlinkEvent(bool on)
        : QEvent(eventType)
        , On(on)
    {
    }

    bool On;
};

/// The one timer by which all status panes blink. It lives for as long as there is a pane.
class TUiBlinkingControlsList {
public:
    /// The shared list, made if there is none.
    static TUiBlinkingControlsList& Instance();
    /// Frees the shared list if it is empty.
    static void ReleaseBlinkingList();

    TUiBlinkingControlsList();

    int Count() const { return int(m_panes.size()); }
    void Add(QObject& pane) { m_panes.append(&pane); }
    void Remove(QObject& pane) { m_panes.removeOne(&pane); }
    void Toggle();

    /// In milliseconds; a change takes effect at the next tick.
    int IntervalOff = 500;
    int IntervalOn = 500;

private:
    bool m_on = true;
    TTimer m_timer;
    QObjectList m_panes;
};
