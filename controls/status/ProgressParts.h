#pragma once

#include <QtGlobal>

/// Completed parts of a total and the percentage they make: the one counting rule of both progress controls.
class TProgressParts {
public:
    int TotalParts() const { return m_total; }
    /// A new total starts the count again.
    void SetTotalParts(int parts);
    int PartsComplete() const { return m_complete; }
    /// Never more than the total; the percentage follows unless the total is 0.
    void SetPartsComplete(int parts);
    quint16 Percent() const { return m_percent; }
    /// Taken as it is, also above 100.
    void SetPercent(quint16 percent);

protected:
    TProgressParts() = default;
    ~TProgressParts() = default;
    Q_DISABLE_COPY_MOVE(TProgressParts)

    /// While a layout is read, the parts are only stored and the stored percentage stands.
    virtual bool readingLayout() const = 0;
    /// Shows the new percentage.
    virtual void percentChanged() = 0;

private:
    int m_complete = 0;
    int m_total = 0;
    quint16 m_percent = 0;
};

/// Publishes the parts and the percentage of a progress control.
#define PUBLISH_PROGRESS_PARTS \
    Q_PROPERTY(int TotalParts READ TotalParts WRITE SetTotalParts) \
    Q_PROPERTY(int PartsComplete READ PartsComplete WRITE SetPartsComplete) \
    Q_PROPERTY(quint16 Percent READ Percent WRITE SetPercent)
