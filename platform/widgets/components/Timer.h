#pragma once

#include "platform/widgets/components/Component.h"

#include <QBasicTimer>

/// Raises `OnTimer` on the main thread every `Interval` milliseconds while it is enabled, as it is at first.
class TTimer : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)

public:
    explicit TTimer(QObject* owner = nullptr);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void SetInterval(int milliseconds);

Q_SIGNALS:
    void OnTimer();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void restart();

    QBasicTimer m_timer;
    bool m_enabled = true;
    int m_interval = 1000;
};
