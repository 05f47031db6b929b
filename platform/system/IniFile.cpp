#include "platform/system/IniFile.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/StoredText.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr size_t longSection = 16;

QByteArrayView unquoted(QByteArrayView value)
{
    value = value.trimmed();
    const bool quoted = value.size() >= 2 && value.front() == value.back() && QByteArrayView("\"'").contains(value[0]);
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

QByteArray valueOfLine(QByteArrayView line)
{
    return unquoted(line.sliced(line.indexOf('=') + 1)).toByteArray();
}

bool breaksLine(const QByteArray& bytes)
{
    return bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\0');
}

/// The key of a value's line as it is stored; empty for other lines.
QByteArrayView storedKeyOfLine(QByteArrayView line)
{
    line = line.trimmed();
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || line.startsWith(';') || line.startsWith('['))
        return {};
    return line.first(equals).trimmed();
}

QString keyOfLine(QByteArrayView line)
{
    return decodeStoredText(storedKeyOfLine(line)).toLower();
}

std::optional<QString> sectionOfLine(QByteArrayView line)
{
    line = line.trimmed();
    if (!line.startsWith('['))
        return {};
    const qsizetype end = line.indexOf(']');
    return decodeStoredText(line.first(end < 0 ? line.size() : end).sliced(1).trimmed());
}

} // namespace

std::optional<size_t> TIniFile::Section::find(const QString& lowerKey) const
{
    if (lowerKey.isEmpty())
        return {};
    if (lines.size() >= longSection) {
        const auto entry = keyIndex.constFind(lowerKey);
        return entry == keyIndex.cend() ? std::nullopt : std::optional(*entry);
    }
    const auto line = std::ranges::find(lines, lowerKey, &Line::key);
    return line == lines.end() ? std::nullopt : std::optional<size_t>(line - lines.begin());
}

void TIniFile::Section::append(Line line)
{
    lines.push_back(std::move(line));
    if (lines.size() < longSection)
        return;
    for (size_t i = lines.size() == longSection ? 0 : lines.size() - 1; i < lines.size(); ++i) {
        if (!keyIndex.contains(lines[i].key))
            keyIndex.insert(lines[i].key, i);
    }
}

TIniFile::TIniFile(const QString& fileName)
    : TIniFile(fileName, readFile(fileName).value_or(QByteArray()))
{
}

TIniFile::TIniFile(const QString& fileName, QByteArrayView content)
    : m_fileName(fileName)
    , m_sections(1)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    // A large file is mostly sections of few lines, such as the address book's.
    const qsizetype headers = content.count("\n[") + 1;
    m_sections.reserve(size_t(headers) + 1);
    m_sectionIndex.reserve(headers);

    // Most lines share their key with the line before, in another section, and so share its text too.
    QByteArrayView previousStoredKey;
    QString previousKey;
    while (!content.isEmpty()) {
        const qsizetype end = content.indexOf('\n');
        QByteArrayView line = end < 0 ? content : content.first(end);
        content = content.sliced(end < 0 ? content.size() : end + 1);
        if (line.endsWith('\r'))
            line.chop(1);

        if (const auto name = sectionOfLine(line)) {
            addSection(line.toByteArray(), *name);
            continue;
        }
        if (const QByteArrayView storedKey = storedKeyOfLine(line); storedKey != previousStoredKey) {
            previousStoredKey = storedKey;
            previousKey = decodeStoredText(storedKey).toLower();
        }
        m_sections.back().append({line.toByteArray(), previousKey});
    }
}

TIniFile::Section& TIniFile::addSection(const QByteArray& header, const QString& name)
{
    const size_t place = m_sections.size();
    const QString lowerName = name.toLower();
    bool firstOfName = false;
    if (const auto first = m_sectionIndex.constFind(lowerName); first != m_sectionIndex.cend()) {
        Section* last = &m_sections[*first];
        while (last->nextOfSameName)
            last = &m_sections[*last->nextOfSameName];
        last->nextOfSameName = place;
    } else if (!name.isEmpty()) {
        m_sectionIndex.insert(lowerName, place);
        firstOfName = true;
    }
    return m_sections.emplace_back(Section{header, name, {}, {}, {}, false, firstOfName});
}

const TIniFile::Section* TIniFile::firstSection(const QString& name) const
{
    const auto place = m_sectionIndex.constFind(name.toLower());
    return place == m_sectionIndex.cend() ? nullptr : &m_sections[*place];
}

QByteArray TIniFile::content() const
{
    qsizetype size = 0;
    for (const Section& section : m_sections) {
        size += section.header.size() + 2;
        for (const Line& line : section.lines)
            size += line.text.size() + 2;
    }
    QByteArray content;
    content.reserve(size);
    for (const Section& section : m_sections) {
        if (section.erased)
            continue;
        if (!section.header.isEmpty())
            content.append(section.header).append("\r\n");
        for (const Line& line : section.lines)
            content.append(line.text).append("\r\n");
    }
    return content;
}

void TIniFile::updateFile() const
{
    writeFile(m_fileName, content());
}

QStringList TIniFile::readSections() const
{
    QStringList names;
    for (const Section& section : m_sections) {
        if (section.firstOfName && !section.erased)
            names.append(section.name);
    }
    return names;
}

QList<std::pair<QString, QString>> TIniFile::readEachSection(const QString& key) const
{
    const QString lowerKey = key.toLower();
    QList<std::pair<QString, QString>> sections;
    // The first holds the lines before any header, which is no section.
    for (const Section& section : m_sections | std::views::drop(1)) {
        if (section.erased)
            continue;
        const auto place = section.find(lowerKey);
        sections.append({section.name, place ? decodeStoredText(valueOfLine(section.lines[*place].text)) : QString()});
    }
    return sections;
}

void TIniFile::eraseSection(const QString& section)
{
    const auto first = m_sectionIndex.constFind(section.toLower());
    if (first == m_sectionIndex.cend())
        return;
    for (std::optional<size_t> place = *first; place; place = m_sections[*place].nextOfSameName)
        m_sections[*place].erased = true;
    m_sectionIndex.erase(first);
}

void TIniFile::deleteKey(const QString& section, const QString& key)
{
    Section* owner = firstSection(section);
    const QString lowerKey = key.toLower();
    if (!owner || !owner->find(lowerKey))
        return;
    owner->keyIndex.clear();
    for (Line& line : std::exchange(owner->lines, {})) {
        if (line.key != lowerKey)
            owner->append(std::move(line));
    }
}

std::optional<QByteArray> TIniFile::readBytes(const QString& section, const QString& key) const
{
    const Section* owner = firstSection(section);
    if (!owner)
        return {};
    const auto place = owner->find(key.toLower());
    if (!place)
        return {};
    return valueOfLine(owner->lines[*place].text);
}

QString TIniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const auto bytes = readBytes(section, key);
    return bytes ? decodeStoredText(*bytes) : fallback;
}

int TIniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    bool isNumber = false;
    const int value = readBytes(section, key).value_or(QByteArray()).toInt(&isNumber);
    return isNumber ? value : fallback;
}

bool TIniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    return readInteger(section, key, fallback) != 0;
}

void TIniFile::writeBytes(const QString& section, const QString& key, const QByteArray& value)
{
    const QByteArray header = '[' + section.toUtf8() + ']';
    Line line{key.toUtf8() + '=' + value, key.toLower()};
    if (section.isEmpty() || breaksLine(header) || sectionOfLine(header) != section)
        throw Exception(QString("The name \"%1\" cannot be stored in \"%2\".").arg(section, m_fileName));
    if (key.isEmpty() || breaksLine(line.text) || keyOfLine(line.text) != line.key)
        throw Exception(QString("The value of \"%1\" cannot be stored in \"%2\".").arg(key, m_fileName));

    Section* existing = firstSection(section);
    Section& owner = existing ? *existing : addSection(header, section);
    if (const auto place = owner.find(line.key))
        owner.lines[*place] = std::move(line);
    else
        owner.append(std::move(line));
}

void TIniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeBytes(section, key, value.toUtf8());
}

void TIniFile::writeQuoted(const QString& section, const QString& key, const QString& value)
{
    writeString(section, key, u'"' + value + u'"');
}

void TIniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeBytes(section, key, QByteArray::number(value));
}

void TIniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeInteger(section, key, value);
}

bool TIniFile::canCarry(const QByteArray& value)
{
    return !breaksLine(value) && unquoted(value).size() == value.size();
}

QString TIniFile::storableSectionName(QString name)
{
    name.removeIf([](QChar c) { return c == u']' || c == u'\r' || c == u'\n' || c.isNull(); });
    return name.trimmed();
}
