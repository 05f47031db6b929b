#pragma once

#include <QHash>
#include <QVariant>

#include <functional>

/// A component's rules for being stored. Without a rule, a published property is written when it differs from that
/// of a newly made component of the same class.
class TFiler {
public:
    using TReader = std::function<void(const QString& text)>;

    struct TRule {
        bool stored = true;
        bool always = false;
        QVariant declaredDefault;
        TReader obsoleteReader;
    };

    /// Accepts a name that is no property any more and hands its text to the reader. It is never written.
    void defineObsolete(const QByteArray& name, TReader reader) { m_rules[name].obsoleteReader = std::move(reader); }

    /// Keeps the property out of the layout unless this and all its other conditions hold.
    void storeIf(const QByteArray& name, bool condition) { m_rules[name].stored &= condition; }

    /// Writes the property also when it has its default value.
    void storeAlways(const QByteArray& name) { m_rules[name].always = true; }

    /// Names the value that is not written, where that is not the constructor's.
    template <typename Value>
    void declareDefault(const QByteArray& name, const Value& value)
    {
        m_rules[name].declaredDefault = QVariant::fromValue(value);
    }

    TRule rule(const QByteArray& name) const { return m_rules.value(name); }

private:
    QHash<QByteArray, TRule> m_rules;
};
