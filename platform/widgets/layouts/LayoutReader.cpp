#include "platform/widgets/components/Filer.h"
#include "platform/widgets/controls/Control.h"
#include "platform/widgets/layouts/ClassRegistry.h"
#include "platform/widgets/layouts/Layout.h"
#include "platform/widgets/layouts/PropertyText.h"
#include "platform/widgets/layouts/PublishedProperty.h"

#include <QFile>
#include <QXmlStreamReader>

#include <list>

namespace {

class LayoutReader {
public:
    LayoutReader(const QByteArray& xml, QString sourceName)
        : m_xml(xml)
        , m_sourceName(std::move(sourceName))
    {
    }

    void read(QObject& root)
    {
        if (m_xml.readNextStartElement()) {
            if (!root.inherits(m_xml.name().toLatin1().constData()))
                fail(place(), QString("%1 is no %2").arg(root.metaObject()->className(), m_xml.name().toString()));
            readComponent(root);
        }
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            fail(place(), m_xml.errorString());

        for (const Reference& reference : m_references)
            resolve(reference);
        for (const QPointer<QObject>& component : m_childrenFirst) {
            if (TStorable* storable = TStorable::of(component))
                storable->EndLoading();
        }
        // From the outside in, so that anchors are measured against parents that have their final size.
        while (!m_alignLocks.empty())
            m_alignLocks.pop_front();
    }

private:
    struct Reference {
        TPublishedProperty property;
        QString name;
        QString place;
    };

    QString place() const { return QString("%1:%2").arg(m_sourceName).arg(m_xml.lineNumber()); }

    [[noreturn]] static void fail(const QString& place, const QString& problem)
    {
        throw ELayoutError(place + ": " + problem);
    }

    void readComponent(QObject& component)
    {
        if (TStorable* storable = TStorable::of(&component))
            storable->BeginLoading();
        if (TControl* control = TControl::of(&component))
            m_alignLocks.emplace_back(*control);

        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (const QString name = attributes.value("name").toString(); !name.isEmpty()) {
            if (m_byName.contains(name))
                fail(place(), QString("a component named \"%1\" exists already").arg(name));
            component.setObjectName(name);
            m_byName.insert(name, &component);
        }
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.name() != u"name")
                readProperty(component, attribute.name().toLatin1(), attribute.value().toString());
        }
        while (m_xml.readNextStartElement())
            readComponent(makeChild(component));
        m_childrenFirst.append(&component);
    }

    QObject& makeChild(QObject& parent)
    {
        const QString className = m_xml.name().toString();
        const TComponentFactory make = factoryOf(className.toLatin1());
        if (!make)
            fail(place(), "unknown class " + className);
        QObject* child = make(&parent);
        if (!child)
            fail(place(), QString("%1 cannot stand in %2").arg(className, parent.metaObject()->className()));
        return *child;
    }

    void readProperty(QObject& component, const QByteArray& path, const QString& text)
    {
        const QString owner = component.objectName().isEmpty() ? m_xml.name().toString() : component.objectName();
        const QString where = place() + ": " + owner + '.' + QString::fromLatin1(path);
        try {
            const TPublishedProperty property(component, path);
            if (!property.exists())
                readObsolete(component, path, text);
            else if (property.isReference())
                m_references.push_back({property, text, where});
            else
                property.write(valueFromText(property.type(), text));
        } catch (const Exception& error) {
            fail(where, error.message());
        }
    }

    static void readObsolete(QObject& component, const QByteArray& name, const QString& text)
    {
        TFiler filer;
        if (TStorable* storable = TStorable::of(&component))
            storable->DefineProperties(filer);
        const TFiler::TReader reader = filer.rule(name).obsoleteReader;
        if (!reader)
            throw Exception("unknown property");
        reader(text);
    }

    void resolve(const Reference& reference) const
    {
        const QMetaType type = reference.property.type();
        QObject* target = type.metaObject()->cast(m_byName.value(reference.name));
        if (!target)
            fail(reference.place, QString("no %1 is named \"%2\"").arg(type.metaObject()->className(), reference.name));
        reference.property.write(QVariant(type, &target));
    }

    QXmlStreamReader m_xml;
    QString m_sourceName;
    QHash<QString, QObject*> m_byName;
    std::vector<Reference> m_references;
    QList<QPointer<QObject>> m_childrenFirst;
    std::list<TControl::AlignLock> m_alignLocks;
};

} // namespace

void ReadLayout(QObject& root, const QByteArray& xml, const QString& sourceName)
{
    LayoutReader(xml, sourceName).read(root);
}

void ReadLayoutFile(QObject& root, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ELayoutError(path + ": " + file.errorString());
    ReadLayout(root, file.readAll(), path);
}
