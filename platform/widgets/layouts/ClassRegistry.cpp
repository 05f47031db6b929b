#include "platform/widgets/layouts/ClassRegistry.h"

#include <QHash>

namespace {

QHash<QByteArray, TComponentFactory>& factories()
{
    static QHash<QByteArray, TComponentFactory> byClassName;
    return byClassName;
}

} // namespace

void registerFactory(const QMetaObject& metaClass, TComponentFactory factory)
{
    factories().insert(metaClass.className(), factory);
}

TComponentFactory factoryOf(const QByteArray& className)
{
    return factories().value(className);
}
