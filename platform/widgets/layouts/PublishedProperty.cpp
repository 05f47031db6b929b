#include "platform/widgets/layouts/PublishedProperty.h"

#include "platform/widgets/components/Component.h"

#include <QAction>
#include <QWidget>

#include <cctype>

namespace {

// Qt's own properties begin with a small letter.
bool isPublished(const QMetaProperty& property)
{
    return property.isValid() && std::isupper(static_cast<unsigned char>(*property.name()));
}

QMetaProperty publishedProperty(const QMetaObject& metaClass, const QByteArray& name)
{
    const QMetaProperty property = metaClass.property(metaClass.indexOfProperty(name.constData()));
    return isPublished(property) ? property : QMetaProperty();
}

bool pointsToComponent(QMetaType type)
{
    const QMetaObject* target = type.flags().testFlag(QMetaType::PointerToQObject) ? type.metaObject() : nullptr;
    return target
           && (target->inherits(&TComponent::staticMetaObject) || target->inherits(&QWidget::staticMetaObject)
               || target->inherits(&QAction::staticMetaObject));
}

/// The group of settings that the property points to, if it is one.
QObject* settingsGroup(const QObject& object, const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    const bool isGroup = type.flags().testFlag(QMetaType::PointerToQObject) && !pointsToComponent(type);
    return isGroup ? property.read(&object).value<QObject*>() : nullptr;
}

const QMetaObject* membersOf(const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    const bool hasMembers = type.flags().testFlag(QMetaType::IsGadget) && type.metaObject()->propertyCount() > 0;
    return hasMembers ? type.metaObject() : nullptr;
}

} // namespace

QByteArrayList TPublishedProperty::pathsOf(QObject& object)
{
    QByteArrayList paths;
    const QMetaObject& metaClass = *object.metaObject();
    for (int i = 0; i < metaClass.propertyCount(); ++i) {
        const QMetaProperty property = metaClass.property(i);
        const QByteArray name = property.name();
        const bool redeclared = metaClass.indexOfProperty(property.name()) != i;
        if (!isPublished(property) || redeclared || !property.isStored())
            continue;
        if (QObject* group = settingsGroup(object, property)) {
            for (const QByteArray& path : pathsOf(*group))
                paths.append(name + '.' + path);
        } else if (const QMetaObject* members = membersOf(property)) {
            for (int member = 0; member < members->propertyCount(); ++member)
                paths.append(name + '.' + members->property(member).name());
        } else if (property.isWritable()) {
            paths.append(name);
        }
    }
    return paths;
}

TPublishedProperty::TPublishedProperty(QObject& object, const QByteArray& path)
    : m_object(&object)
{
    const qsizetype dot = path.indexOf('.');
    const QMetaProperty property = publishedProperty(*object.metaObject(), dot < 0 ? path : path.first(dot));
    if (dot < 0 || !property.isValid()) {
        m_property = property;
    } else if (QObject* group = settingsGroup(object, property)) {
        *this = TPublishedProperty(*group, path.sliced(dot + 1));
    } else if (const QMetaObject* members = membersOf(property)) {
        m_member = publishedProperty(*members, path.sliced(dot + 1));
        if (m_member.isValid())
            m_property = property;
    }
}

bool TPublishedProperty::exists() const
{
    return m_property.isWritable();
}

bool TPublishedProperty::isReference() const
{
    return pointsToComponent(type());
}

QVariant TPublishedProperty::read() const
{
    const QVariant value = m_property.read(m_object);
    return m_member.isValid() ? m_member.readOnGadget(value.constData()) : value;
}

void TPublishedProperty::write(const QVariant& value) const
{
    QVariant whole = value;
    if (m_member.isValid()) {
        whole = m_property.read(m_object);
        m_member.writeOnGadget(whole.data(), value);
    }
    m_property.write(m_object, whole);
}
