#include "platform/classlib/CArchive.h"

#include "platform/classlib/CFile.h"
#include "platform/classlib/CObject.h"
#include "platform/common/OCStringConv.h"

namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr size_t kMaxClassNameLength = 255;

// The loading archives alive on this thread, newest last.
thread_local std::vector<CArchive*> t_loading;

} // namespace

CArchive::CArchive(CFile* file, unsigned mode)
    : m_file(file), m_loading((mode & load) != 0), m_fileName(file ? file->GetFilePath() : std::wstring())
{
    m_buffer.resize(kBufferSize);
    m_loadMap.resize(1); // index 0 is the null tag
    if (m_loading && m_file) {
        m_fileLength = m_file->GetLength();
        m_filePos = m_file->GetPosition();
    }
    if (m_loading)
        t_loading.push_back(this);
}

void CArchive::Remember(CObject* object)
{
    m_loadedAt.emplace(object, static_cast<uint32_t>(m_loadMap.size()));
    m_loadMap.push_back({nullptr, 0, object});
}

void CArchive::ForgetDestroyed(const CObject* object)
{
    for (CArchive* archive : t_loading) {
        auto [first, last] = archive->m_loadedAt.equal_range(object);
        for (auto it = first; it != last; ++it)
            archive->m_loadMap[it->second].object = nullptr;
        archive->m_loadedAt.erase(first, last);
    }
}

CArchive::~CArchive()
{
    if (m_loading)
        std::erase(t_loading, this);
    if (!m_closed && IsStoring()) {
        try {
            Flush();
        } catch (...) {
            // A destructor cannot report; Close reports.
        }
    }
}

void CArchive::Flush()
{
    if (IsLoading()) {
        // Give back what was read ahead, so the file stands at the archive's position.
        uint64_t position = m_filePos - (m_bufEnd - m_bufPos);
        m_file->SeekTo(position);
        m_filePos = position;
        m_bufPos = m_bufEnd = 0;
        return;
    }
    if (m_bufEnd > 0) {
        m_file->Write(m_buffer.data(), m_bufEnd);
        m_bufEnd = 0;
    }
    m_file->Flush();
}

void CArchive::SyncFromFile()
{
    if (IsLoading()) {
        m_bufPos = m_bufEnd = 0;
        m_filePos = m_file->GetPosition();
    }
}

void CArchive::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (IsStoring()) {
        if (m_bufEnd > 0) {
            m_file->Write(m_buffer.data(), m_bufEnd);
            m_bufEnd = 0;
        }
        m_file->Flush();
    }
}

void CArchive::ThrowArchive(int cause) const
{
    throw CArchiveException(cause, m_fileName);
}

void CArchive::Write(const void* data, size_t size)
{
    if (m_loading)
        ThrowArchive(CArchiveException::readOnly);
    if (size == 0)
        return; // an empty blob may come with a null pointer
    if (size >= kBufferSize) {
        if (m_bufEnd) {
            m_file->Write(m_buffer.data(), m_bufEnd);
            m_bufEnd = 0;
        }
        m_file->Write(data, size);
        return;
    }
    if (m_bufEnd + size > kBufferSize) {
        m_file->Write(m_buffer.data(), m_bufEnd);
        m_bufEnd = 0;
    }
    std::memcpy(m_buffer.data() + m_bufEnd, data, size);
    m_bufEnd += size;
}

void CArchive::FillBuffer()
{
    m_bufPos = 0;
    m_bufEnd = m_file->Read(m_buffer.data(), m_buffer.size());
    m_filePos += m_bufEnd;
}

void CArchive::Read(void* data, size_t size)
{
    if (!m_loading)
        ThrowArchive(CArchiveException::writeOnly);
    auto* out = static_cast<char*>(data);
    while (size > 0) {
        if (m_bufPos == m_bufEnd) {
            if (size >= kBufferSize) {
                size_t n = m_file->Read(out, size);
                m_filePos += n;
                if (n < size)
                    ThrowArchive(CArchiveException::endOfFile);
                return;
            }
            FillBuffer();
            if (m_bufEnd == 0)
                ThrowArchive(CArchiveException::endOfFile);
        }
        size_t n = std::min(size, m_bufEnd - m_bufPos);
        std::memcpy(out, m_buffer.data() + m_bufPos, n);
        m_bufPos += n;
        out += n;
        size -= n;
    }
}

uint64_t CArchive::GetRemaining() const
{
    if (!m_loading)
        return 0;
    return (m_bufEnd - m_bufPos) + (m_fileLength > m_filePos ? m_fileLength - m_filePos : 0);
}

void CArchive::WriteCount(uint64_t count)
{
    if (count < 0xFFFF) {
        *this << static_cast<uint16_t>(count);
    } else {
        *this << uint16_t(0xFFFF);
        if (count < 0xFFFFFFFFu) {
            *this << static_cast<uint32_t>(count);
        } else {
            *this << uint32_t(0xFFFFFFFFu) << count;
        }
    }
}

uint64_t CArchive::ReadCount(size_t elementSize)
{
    uint64_t count = ReadLE<uint16_t>();
    if (count == 0xFFFF) {
        count = ReadLE<uint32_t>();
        if (count == 0xFFFFFFFFu)
            count = ReadLE<uint64_t>();
    }
    if (elementSize == 0)
        elementSize = 1;
    if (count > GetRemaining() / elementSize)
        ThrowArchive(CArchiveException::endOfFile);
    return count;
}

void CArchive::WriteBlob(std::string_view bytes)
{
    WriteCount(bytes.size());
    Write(bytes.data(), bytes.size());
}

void CArchive::ReadBlob(std::string& bytes)
{
    uint64_t n = ReadCount(1);
    bytes.resize(static_cast<size_t>(n));
    Read(bytes.data(), bytes.size());
}

void CArchive::WriteString(std::string_view utf8)
{
    WriteBlob(utf8);
}

void CArchive::ReadString(std::string& utf8)
{
    ReadBlob(utf8);
}

CArchive& CArchive::operator<<(std::wstring_view text)
{
    WriteString(OCToUtf8(text));
    return *this;
}

CArchive& CArchive::operator>>(std::wstring& text)
{
    std::string utf8;
    ReadString(utf8);
    text = OCFromUtf8(utf8);
    return *this;
}

CArchive& CArchive::operator>>(CTime& time)
{
    time = CTime(ReadLE<int64_t>());
    return *this;
}

void CArchive::WriteTag(uint32_t index, bool isClass)
{
    if (index < kBigTag) {
        *this << static_cast<uint16_t>(isClass ? (kClassTag | index) : index);
    } else {
        if (index >= kBigClassTag)
            ThrowArchive(CArchiveException::genericException);
        *this << kBigTag << (isClass ? (kBigClassTag | index) : index);
    }
}

void CArchive::WriteObject(const CObject* object)
{
    if (m_loading)
        ThrowArchive(CArchiveException::readOnly);
    if (!object) {
        *this << kNullTag;
        return;
    }
    if (auto it = m_storeMap.find(object); it != m_storeMap.end()) {
        WriteTag(it->second, false);
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    if (!cls->IsSerializable())
        ThrowArchive(CArchiveException::badClass);
    if (auto it = m_storeMap.find(cls); it != m_storeMap.end()) {
        WriteTag(it->second, true);
    } else {
        std::string_view name(cls->m_lpszClassName);
        if (name.empty() || name.size() > kMaxClassNameLength)
            ThrowArchive(CArchiveException::badClass);
        *this << kNewClassTag << static_cast<uint16_t>(cls->GetSchemaNumber())
              << static_cast<uint16_t>(name.size());
        Write(name.data(), name.size());
        m_storeMap.emplace(cls, m_mapCount++);
    }
    m_storeMap.emplace(object, m_mapCount++);
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClassDescription(uint32_t& schema)
{
    schema = ReadLE<uint16_t>();
    uint16_t length = ReadLE<uint16_t>();
    if (length == 0 || length > kMaxClassNameLength)
        ThrowArchive(CArchiveException::badClass);
    char name[kMaxClassNameLength];
    Read(name, length);
    const CRuntimeClass* cls = CRuntimeClass::FromName(std::string_view(name, length));
    if (!cls || !cls->IsSerializable())
        ThrowArchive(CArchiveException::badClass);
    if (schema != cls->GetSchemaNumber() && !cls->IsVersionable())
        ThrowArchive(CArchiveException::badSchema);
    m_loadMap.push_back({cls, schema, nullptr});
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* required)
{
    return ReadObjectImpl(required, Stored::any);
}

CObject* CArchive::ReadNewObject(const CRuntimeClass* required)
{
    return ReadObjectImpl(required, Stored::newOnly);
}

CObject* CArchive::ReadReference(const CRuntimeClass* required)
{
    return ReadObjectImpl(required, Stored::referenceOnly);
}

CObject* CArchive::ReadObjectImpl(const CRuntimeClass* required, Stored accepted)
{
    if (!m_loading)
        ThrowArchive(CArchiveException::writeOnly);
    if (m_failed)
        ThrowArchive(CArchiveException::genericException);
    uint16_t tag = ReadLE<uint16_t>();
    if (tag == kNullTag)
        return nullptr;

    const CRuntimeClass* cls = nullptr;
    uint32_t schema = 0;
    if (tag == kNewClassTag) {
        if (accepted == Stored::referenceOnly)
            ThrowArchive(CArchiveException::badIndex);
        cls = ReadClassDescription(schema);
    } else {
        bool isClass;
        uint32_t index;
        if (tag == kBigTag) {
            uint32_t full = ReadLE<uint32_t>();
            isClass = (full & kBigClassTag) != 0;
            index = full & ~kBigClassTag;
        } else {
            isClass = (tag & kClassTag) != 0;
            index = tag & ~kClassTag;
        }
        if (index == 0 || index >= m_loadMap.size())
            ThrowArchive(CArchiveException::badIndex);
        const LoadEntry& entry = m_loadMap[index];
        if (!isClass) {
            if (!entry.object || accepted == Stored::newOnly)
                ThrowArchive(CArchiveException::badIndex);
            if (required && !entry.object->IsKindOf(required))
                ThrowArchive(CArchiveException::badClass);
            return entry.object;
        }
        if (!entry.cls || accepted == Stored::referenceOnly)
            ThrowArchive(CArchiveException::badIndex);
        cls = entry.cls;
        schema = entry.schema;
    }

    if (required && !cls->IsDerivedFrom(required))
        ThrowArchive(CArchiveException::badClass);
    if (m_depth >= kMaxObjectDepth)
        ThrowArchive(CArchiveException::genericException);
    CObject* object = cls->CreateObject().release(); // owned by the load map until handed out
    if (!object)
        ThrowArchive(CArchiveException::badClass);
    size_t slot = m_loadMap.size();
    Remember(object);

    uint32_t outerSchema = m_objectSchema;
    m_objectSchema = schema;
    ++m_depth;
    try {
        object->Serialize(*this);
    } catch (...) {
        --m_depth;
        m_objectSchema = outerSchema;
        m_loadMap[slot].object = nullptr;
        m_failed = true; // objects read inside this one are gone with it
        delete object;
        throw;
    }
    --m_depth;
    m_objectSchema = outerSchema;
    return object;
}

uint32_t CArchive::GetObjectSchema()
{
    uint32_t schema = m_objectSchema;
    m_objectSchema = 0xFFFFFFFFu;
    return schema;
}

void CArchive::MapObject(const CObject* object)
{
    if (!object)
        return;
    if (m_loading) {
        Remember(const_cast<CObject*>(object));
    } else if (!m_storeMap.contains(object)) {
        m_storeMap.emplace(object, m_mapCount++);
    }
}
