#include "platform/widgets/components/Filer.h"
#include "platform/widgets/controls/Control.h"
#include "platform/widgets/layouts/ClassRegistry.h"
#include "platform/widgets/layouts/Layout.h"
#include "platform/widgets/layouts/PropertyText.h"
#include "platform/widgets/layouts/PublishedProperty.h"

#include <QXmlStreamWriter>

#include <memory>

namespace {

/// A new component of the same class, or of its nearest registered base, that is given each property as it is
/// written. It tells the defaults, and also what a reader would make of the layout so far: a value is written too
/// where the parent or another property's writer would otherwise leave a different one.
class Replica {
public:
    explicit Replica(QObject& original)
    {
        for (const QMetaObject* type = original.metaObject(); type && !m_object; type = type->superClass()) {
            if (const TComponentFactory make = factoryOf(type->className()))
                m_object.reset(make(nullptr));
        }
        if (!m_object)
            m_object = std::make_unique<QObject>();
        for (const QByteArray& path : TPublishedProperty::pathsOf(*m_object))
            m_defaults.insert(path, TPublishedProperty(*m_object, path).read());

        const TControl* control = TControl::of(&original);
        if (TControl* copy = TControl::of(m_object.get()); copy && control && control->Parent())
            copy->InheritFrom(*control->Parent());
        if (TStorable* storable = TStorable::of(m_object.get()))
            storable->BeginLoading();
    }

    bool lacks(const QByteArray& path, const QVariant& value) const
    {
        return !m_defaults.contains(path) || m_defaults[path] != value
               || TPublishedProperty(*m_object, path).read() != value;
    }

    void take(const QByteArray& path, const QVariant& value)
    {
        if (m_defaults.contains(path))
            TPublishedProperty(*m_object, path).write(value);
    }

private:
    std::unique_ptr<QObject> m_object;
    QHash<QByteArray, QVariant> m_defaults;
};

void writeProperties(QXmlStreamWriter& xml, QObject& component)
{
    TFiler filer;
    if (TStorable* storable = TStorable::of(&component))
        storable->DefineProperties(filer);
    Replica replica(component);

    for (const QByteArray& path : TPublishedProperty::pathsOf(component)) {
        const TFiler::TRule rule = filer.rule(path);
        if (!rule.stored || !filer.rule(path.split('.').first()).stored)
            continue;
        const TPublishedProperty property(component, path);
        const QVariant value = property.read();
        if (property.isReference()) {
            if (const auto* target = value.value<QObject*>(); target && !target->objectName().isEmpty())
                xml.writeAttribute(QString::fromLatin1(path), target->objectName());
            continue;
        }
        const bool differs =
            rule.declaredDefault.isValid() ? value != rule.declaredDefault : replica.lacks(path, value);
        if (rule.always || differs) {
            xml.writeAttribute(QString::fromLatin1(path), valueToText(value));
            replica.take(path, value);
        }
    }
}

void writeComponent(QXmlStreamWriter& xml, QObject& component)
{
    xml.writeStartElement(component.metaObject()->className());
    if (!component.objectName().isEmpty())
        xml.writeAttribute("name", component.objectName());
    writeProperties(xml, component);
    if (const TStorable* storable = TStorable::of(&component)) {
        for (QObject* child : storable->GetChildren())
            writeComponent(xml, *child);
    }
    xml.writeEndElement();
}

} // namespace

QByteArray WriteLayout(QObject& root)
{
    QByteArray layout;
    QXmlStreamWriter xml(&layout);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    writeComponent(xml, root);
    xml.writeEndDocument();
    return layout.trimmed() + '\n';
}
