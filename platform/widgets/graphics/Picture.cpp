#include "platform/widgets/graphics/Picture.h"

#include <optional>

struct TPicture::Source {
    QString fileName;
    QByteArray encoded;
    std::optional<QImage> decoded;
};

TPicture::TPicture(QImage image)
    : m_source(image.isNull() ? nullptr : std::make_shared<Source>(Source{{}, {}, std::move(image)}))
{
}

TPicture::TPicture(std::shared_ptr<Source> source)
    : m_source(std::move(source))
{
}

TPicture TPicture::fromFile(const QString& fileName)
{
    return TPicture(std::make_shared<Source>(Source{fileName, {}, {}}));
}

TPicture TPicture::fromData(const QByteArray& encoded)
{
    return TPicture(std::make_shared<Source>(Source{{}, encoded, {}}));
}

const QImage& TPicture::image() const
{
    static const QImage none;
    if (!m_source)
        return none;
    if (!m_source->decoded) {
        m_source->decoded =
            m_source->fileName.isEmpty() ? QImage::fromData(m_source->encoded) : QImage(m_source->fileName);
    }
    return *m_source->decoded;
}

bool operator==(const TPicture& a, const TPicture& b)
{
    if (a.m_source == b.m_source)
        return true;
    // A picture with a source counts as one, so that storing it in place of none decodes nothing.
    if (!a.m_source || !b.m_source)
        return false;
    const bool sameFile = !a.m_source->fileName.isEmpty() && a.m_source->fileName == b.m_source->fileName;
    return sameFile || a.image() == b.image();
}
