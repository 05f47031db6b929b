#include "core/network/BCSuffixManager.h"

#include "core/BCThreadManager.h"
#include "core/settings/BCSettings.h"
#include "core/settings/SuffixText.h"

TBCSuffixManager::TBCSuffixManager()
{
    TBCThreadManager::getInstance().createSuffixLoadThread(false);
}

void TBCSuffixManager::setRemoteSuffix(const QString& text)
{
    const auto guard = lock();
    m_remoteSuffix = decodeSuffix(text);
}

QString TBCSuffixManager::getSuffix() const
{
    const QString stored = TBCSettings::getInstance().getSmsSuffix();
    return stored == defaultSuffix() ? getDefaultSuffix() : stored;
}

QString TBCSuffixManager::getDefaultSuffix() const
{
    const auto guard = lock();
    return m_remoteSuffix.isEmpty() ? defaultSuffix() : m_remoteSuffix;
}
