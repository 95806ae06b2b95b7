#pragma once
// The object archive: typed fields and run-time typed objects over a CFile.
//
// Byte layout (little-endian throughout):
//   integers    their own width; bool one byte (0 or 1); double/float IEEE 754
//   count       u16; 0xFFFF escapes to u32; 0xFFFFFFFF escapes to u64
//   string      count of UTF-8 bytes, then the bytes
//   blob        count of bytes, then the bytes
//   CTime       i64 seconds since 1970
//   object      u16 tag:
//                 0x0000                 no object
//                 0xFFFF                 new class: u16 schema (the versionable flag is
//                                        never stored), u16 name length, name (8-bit),
//                                        then the object
//                 0x8000 | class index   class described before, then the object
//                 object index           an object stored before (a back-reference)
//               an index above 0x7FFE is written as the tag 0x7FFF followed by a u32
//               (with the 0x80000000 bit for a class index).
//   Classes and objects share one index sequence starting at 1, in the order they
//   are first written (MapObject takes an index without writing).
//
// Reading treats the bytes as untrusted: running past the end, a count larger
// than what is left, an unknown class, a class the reader did not ask for, or a
// reference to an index never stored throws CArchiveException; nothing is
// allocated beyond what the input can hold.

#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/classlib/CTime.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CFile;
class CObject;

class CArchive {
public:
    enum Mode : unsigned { store = 0, load = 1 };

    CArchive(CFile* file, unsigned mode);
    // Flushes a storing archive that was not closed (errors are dropped then: call Close).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }
    // File name for messages; defaults to the file's path.
    const std::wstring& GetFileName() const { return m_fileName; }
    void SetFileName(std::wstring name) { m_fileName = std::move(name); }
    // The document whose objects the archive carries (not owned); null when
    // none. Records use it for document-wide bookkeeping such as progress.
    CObject* GetDocument() const { return m_document; }
    void SetDocument(CObject* document) { m_document = document; }

    // Storing: writes the buffered bytes to the file. Loading: moves the file
    // back to the archive's reading position (bytes read ahead are given back),
    // so the caller may seek; SyncFromFile then continues from the file's position.
    void Flush();
    void SyncFromFile();
    void Close();

    // Raw bytes.
    void Write(const void* data, size_t size);
    // Reads exactly size bytes or throws endOfFile.
    void Read(void* data, size_t size);
    // Bytes left to read.
    uint64_t GetRemaining() const;

    template <class T>
        requires(std::integral<T> || std::floating_point<T>)
    CArchive& operator<<(T value)
    {
        if constexpr (std::same_as<T, bool>) {
            uint8_t b = value ? 1 : 0;
            Write(&b, 1);
        } else {
            WriteLE(value);
        }
        return *this;
    }
    template <class T>
        requires(std::integral<T> || std::floating_point<T>)
    CArchive& operator>>(T& value)
    {
        if constexpr (std::same_as<T, bool>) {
            uint8_t b = 0;
            Read(&b, 1);
            value = b != 0;
        } else {
            value = ReadLE<T>();
        }
        return *this;
    }
    CArchive& operator<<(std::wstring_view text);
    CArchive& operator<<(const std::wstring& text) { return *this << std::wstring_view(text); }
    CArchive& operator<<(const wchar_t* text) { return *this << std::wstring_view(text ? text : L""); }
    CArchive& operator>>(std::wstring& text);
    CArchive& operator<<(CTime time) { return *this << time.GetTime(); }
    CArchive& operator>>(CTime& time);
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }
    // Typed extraction: the stored object must be a T (or derived).
    template <class T>
        requires std::derived_from<T, CObject>
    CArchive& operator>>(T*& object)
    {
        object = static_cast<T*>(ReadObject(T::GetThisClass()));
        return *this;
    }

    void WriteCount(uint64_t count);
    // A count; throws endOfFile when elementSize * count exceeds what is left.
    uint64_t ReadCount(size_t elementSize = 1);
    void WriteBlob(std::string_view bytes);
    void ReadBlob(std::string& bytes);
    void WriteString(std::string_view utf8);
    void ReadString(std::string& utf8);

    void WriteObject(const CObject* object);
    // The stored object (owned by the caller), or null for a stored null. With a
    // required class, a stored object of another class throws badClass.
    CObject* ReadObject(const CRuntimeClass* required = nullptr);
    // As ReadObject for a field that owns its object: a back-reference (an
    // object that something else already holds) throws badIndex, so a damaged
    // record cannot make two owners of one object.
    CObject* ReadNewObject(const CRuntimeClass* required = nullptr);
    // As ReadObject for a field that refers to an object without owning it:
    // only a stored null or a back-reference is accepted. A new object there
    // (a damaged record) throws badIndex before anything is made, since
    // nothing would own it.
    CObject* ReadReference(const CRuntimeClass* required = nullptr);
    // Inside an object's Serialize while loading: the schema stored with its
    // class, once; later calls give 0xFFFFFFFF.
    uint32_t GetObjectSchema();
    void SetObjectSchema(uint32_t schema) { m_objectSchema = schema; }
    // Enters an object in the archive's map without writing it, so that later
    // references to it are written (or read) as back-references.
    void MapObject(const CObject* object);
    // Storing: whether the object was written (or mapped) already, so that
    // writing it again gives a back-reference.
    bool IsObjectMapped(const CObject* object) const { return object && m_storeMap.contains(object); }

    [[noreturn]] void ThrowArchive(int cause) const;

    // Called as any object is destroyed: a loading archive of this thread
    // that handed the object out forgets it, so that a damaged record's later
    // back-reference to it is refused instead of reaching freed memory (a
    // reader may replace an object it read, or drop an obsolete one).
    static void ForgetDestroyed(const CObject* object);

    // Deepest nesting of objects inside objects a reader accepts.
    static constexpr int kMaxObjectDepth = 1000;

private:
    template <class T>
    void WriteLE(T value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes, bytes + sizeof(T));
        Write(bytes, sizeof(T));
    }
    template <class T>
    T ReadLE()
    {
        unsigned char bytes[sizeof(T)];
        Read(bytes, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes, bytes + sizeof(T));
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    void FillBuffer();
    void WriteTag(uint32_t index, bool isClass);
    const CRuntimeClass* ReadClassDescription(uint32_t& schema);
    enum class Stored { any, newOnly, referenceOnly };
    CObject* ReadObjectImpl(const CRuntimeClass* required, Stored accepted);

    struct LoadEntry {
        const CRuntimeClass* cls = nullptr; // a class entry
        uint32_t schema = 0;
        CObject* object = nullptr;          // an object entry
    };

    CFile* m_file;
    bool m_loading;
    bool m_closed = false;
    bool m_failed = false;     // an object read failed: the archive is unusable
    uint64_t m_fileLength = 0; // loading: length and position of the file
    uint64_t m_filePos = 0;
    std::wstring m_fileName;
    CObject* m_document = nullptr;
    std::vector<char> m_buffer;
    size_t m_bufPos = 0;
    size_t m_bufEnd = 0;
    uint32_t m_objectSchema = 0xFFFFFFFFu;
    int m_depth = 0;
    uint32_t m_mapCount = 1;
    std::unordered_map<const void*, uint32_t> m_storeMap; // objects and classes
    std::vector<LoadEntry> m_loadMap;                      // index -> entry (0 unused)
    std::unordered_multimap<const CObject*, uint32_t> m_loadedAt; // loading: object -> its entries
    void Remember(CObject* object);
};
