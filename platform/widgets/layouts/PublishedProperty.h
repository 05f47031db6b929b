#pragma once

#include <QMetaProperty>

/// A published property of an object, or a member of one: "Caption", "Font.Color", "TabColors.Shadow".
class TPublishedProperty {
public:
    /// The paths of all that a layout can store of the object, in the order of their declaration.
    static QByteArrayList pathsOf(QObject& object);

    TPublishedProperty(QObject& object, const QByteArray& path);

    /// False if the object publishes nothing writable under the path.
    bool exists() const;
    QMetaType type() const { return m_member.isValid() ? m_member.metaType() : m_property.metaType(); }
    /// Whether the value is another component, which a layout gives by name.
    bool isReference() const;

    QVariant read() const;
    void write(const QVariant& value) const;

private:
    QObject* m_object;
    QMetaProperty m_property;
    QMetaProperty m_member; ///< Valid when the property is a value with members, such as a font.
};
