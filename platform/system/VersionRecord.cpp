#include "platform/system/VersionRecord.h"

#include "platform/system/Descriptor.h"
#include "platform/system/StoredText.h"

#include <QFile>

#include <fcntl.h>
#include <gelf.h>
#include <memory>

namespace {

/// A file opened for libelf; `get` is null for one that is missing or foreign.
class ElfFile {
public:
    explicit ElfFile(const QString& path)
        : m_file(::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
        static const bool ready = elf_version(EV_CURRENT) != EV_NONE;
        if (ready && m_file.isOpen())
            m_elf.reset(elf_begin(m_file.get(), ELF_C_READ, nullptr));
    }

    Elf* get() const { return elf_kind(m_elf.get()) == ELF_K_ELF ? m_elf.get() : nullptr; }

private:
    Descriptor m_file;
    std::unique_ptr<Elf, int (*)(Elf*)> m_elf{nullptr, elf_end};
};

QByteArray readSection(const QString& path, QByteArrayView wanted)
{
    const ElfFile file(path);
    size_t names = 0;
    if (!file.get() || elf_getshdrstrndx(file.get(), &names) != 0)
        return {};
    for (Elf_Scn* section = nullptr; (section = elf_nextscn(file.get(), section));) {
        GElf_Shdr header{};
        const char* name = gelf_getshdr(section, &header) ? elf_strptr(file.get(), names, header.sh_name) : nullptr;
        const Elf_Data* data = name && wanted == name ? elf_rawdata(section, nullptr) : nullptr;
        if (data && data->d_buf)
            return {static_cast<const char*>(data->d_buf), qsizetype(data->d_size)};
    }
    return {};
}

} // namespace

// The section holds texts that each end in a zero: the four numbers, then "name=value" for each field.
std::optional<TVersionRecord> readVersionRecord(const QString& path)
{
    const QByteArrayList entries = readSection(path, ".version_record").split('\0');
    const QByteArrayList numbers = entries.first().split('.');
    TVersionRecord record;
    if (numbers.size() != std::ssize(record.fileVersion))
        return {};
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        bool valid = false;
        record.fileVersion.at(i) = numbers[i].toUShort(&valid);
        if (!valid)
            return {};
    }
    for (const QByteArray& entry : entries.sliced(1)) {
        if (const qsizetype equals = entry.indexOf('='); equals > 0)
            record.fields.insert(decodeStoredText(entry.first(equals)), decodeStoredText(entry.sliced(equals + 1)));
    }
    return record;
}

bool isCutBinary(const QString& path)
{
    const ElfFile file(path);
    size_t segments = 0;
    if (!file.get() || elf_getphdrnum(file.get(), &segments) != 0)
        return false;
    const auto size = quint64(QFile(path).size());
    for (size_t i = 0; i < segments; ++i) {
        GElf_Phdr segment{};
        if (!gelf_getphdr(file.get(), int(i), &segment) || segment.p_offset + segment.p_filesz > size)
            return true;
    }
    return false;
}
