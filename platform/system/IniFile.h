#pragma once

#include <QHash>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

/// An INI file, held in memory from its construction until `updateFile` writes all changes as one.
///
/// Sections and keys match ignoring case and keep their order; of two with the same name the first counts. Reading
/// strips the blanks around a value and then one pair of enclosing quotes. Lines that are not touched survive.
/// A name or value that would break out of its line raises an `Exception`.
class TIniFile {
public:
    /// Reads the file. One that does not exist is empty; one that cannot be read raises.
    explicit TIniFile(const QString& fileName);
    /// Starts from the given content, whatever the file holds.
    TIniFile(const QString& fileName, QByteArrayView content);

    QString fileName() const { return m_fileName; }
    QByteArray content() const;
    void updateFile() const;

    /// The names of the sections that count, in file order.
    QStringList readSections() const;
    /// Every section in file order with its value of the key (empty when it has none), also each of several sections
    /// that share a name, whose values the other readers do not see.
    QList<std::pair<QString, QString>> readEachSection(const QString& key) const;
    bool sectionExists(const QString& section) const { return m_sectionIndex.contains(section.toLower()); }
    void eraseSection(const QString& section);

    bool valueExists(const QString& section, const QString& key) const { return readBytes(section, key).has_value(); }
    void deleteKey(const QString& section, const QString& key);

    std::optional<QByteArray> readBytes(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// The fallback also stands in for a value that is no number.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    void writeBytes(const QString& section, const QString& key, const QByteArray& value);
    void writeString(const QString& section, const QString& key, const QString& value);
    /// Writes the text in quotes, which keeps its own blanks and quotes from being stripped.
    void writeQuoted(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    /// Whether the value, written as it is, reads back the same.
    static bool canCarry(const QByteArray& value);
    /// What is left of the name when all that a section's name cannot hold is dropped.
    static QString storableSectionName(QString name);

private:
    struct Line {
        QByteArray text;
        QString key; ///< In lower case; empty if the line holds no value.
    };
    struct Section {
        QByteArray header;
        QString name;
        std::vector<Line> lines;
        QHash<QString, size_t> keyIndex; ///< Kept only once the section is too long to search.
        std::optional<size_t> nextOfSameName;
        bool erased = false;
        bool firstOfName = false; ///< The one that counts of those with its name.

        std::optional<size_t> find(const QString& lowerKey) const;
        void append(Line line);
    };

    Section& addSection(const QByteArray& header, const QString& name);
    const Section* firstSection(const QString& name) const;
    Section* firstSection(const QString& name) { return const_cast<Section*>(std::as_const(*this).firstSection(name)); }

    QString m_fileName;
    std::vector<Section> m_sections;       ///< The first holds what stands before any header.
    QHash<QString, size_t> m_sectionIndex; ///< The first section of each name in lower case.
};
