#pragma once

#include <QImage>
#include <QMetaType>

#include <memory>

/// A picture that is decoded when it is first looked at, so that a window made at start pays for its pictures only
/// when it shows them. Copies share the decoded image.
class TPicture {
public:
    TPicture() = default;
    TPicture(QImage image);
    /// A file that cannot be decoded gives a null image.
    static TPicture fromFile(const QString& fileName);
    /// Encoded in any format that Qt reads.
    static TPicture fromData(const QByteArray& encoded);

    const QImage& image() const;
    /// Without decoding where the two come from the same place, or one is empty.
    friend bool operator==(const TPicture& a, const TPicture& b);

private:
    struct Source;
    explicit TPicture(std::shared_ptr<Source> source);

    std::shared_ptr<Source> m_source;
};

Q_DECLARE_METATYPE(TPicture)
