#pragma once

#include "platform/system/Exception.h"

#include <QObject>

// A layout is XML. An element is a component of a registered class, its attribute "name" the object's name, and its
// other attributes are published properties, set in their order (see PropertyText.h). Elements nest as the components
// do. A reference to another component gives its name.
//
//   <TVCAbout name="VCAbout" Caption="About" ClientWidth="315" ClientHeight="327">
//     <TLabel name="Label1" Left="8" Top="8" Caption="Product information" Font.Style="fsBold"/>
//   </TVCAbout>

/// A layout that cannot be read. The message names the place.
class ELayoutError : public Exception {
public:
    using Exception::Exception;
};

/// Fills the root, whose class or a base of it the outermost element names, and makes the components inside it.
void ReadLayout(QObject& root, const QByteArray& xml, const QString& sourceName = "layout");
void ReadLayoutFile(QObject& root, const QString& path);

QByteArray WriteLayout(QObject& root);

/// The component of that name and class inside the root. Raises if there is none.
template <typename Component>
Component& FindComponent(const QObject& root, const QString& name)
{
    if (auto* component = root.findChild<Component*>(name))
        return *component;
    throw ELayoutError(
        QString("%1 has no %2 named \"%3\"").arg(root.objectName(), Component::staticMetaObject.className(), name));
}
