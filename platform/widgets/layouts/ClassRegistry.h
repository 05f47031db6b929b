#pragma once

#include <QWidget>

/// Makes a component inside its parent; null if a component of its class cannot stand there.
using TComponentFactory = QObject* (*)(QObject* parent);

void registerFactory(const QMetaObject& metaClass, TComponentFactory factory);
/// Null for a class that is not registered.
TComponentFactory factoryOf(const QByteArray& className);

/// Lets layouts name the classes. Each is made from its parent alone.
template <typename... Components>
void RegisterClasses()
{
    (registerFactory(Components::staticMetaObject,
                     [](QObject* parent) -> QObject* {
                         if constexpr (std::is_base_of_v<QWidget, Components>) {
                             const bool fits = !parent || parent->isWidgetType();
                             return fits ? new Components(static_cast<QWidget*>(parent)) : nullptr;
                         } else {
                             return new Components(parent);
                         }
                     }),
     ...);
}

/// Registers the components of this layer; the application does so when it is made.
void RegisterStandardClasses();
