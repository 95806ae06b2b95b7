#include "platform/common/archive/OCFFStorage.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompoundLayout.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

std::atomic<std::uint64_t> g_streamLimit{256ull << 20};

const char* const kSummaryStreams[] = {"\005SummaryInformation", "\005DocumentSummaryInformation"};

void InitGsf()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

std::wstring TextOf(GError* error)
{
    std::wstring text = error && error->message ? OCFromUtf8(error->message) : std::wstring();
    if (error)
        g_error_free(error);
    return text;
}

bool IsStorage(GsfInput* input)
{
    return input && GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0;
}

const GValue* Lookup(GsfDocMetaData* md, const char* name)
{
    GsfDocProp* prop = gsf_doc_meta_data_lookup(md, name);
    return prop ? gsf_doc_prop_get_val(prop) : nullptr;
}

void ReadString(GsfDocMetaData* md, const char* name, std::wstring& out)
{
    const GValue* v = Lookup(md, name);
    if (v && G_VALUE_HOLDS_STRING(v) && g_value_get_string(v))
        out = OCFromUtf8(g_value_get_string(v));
}

void ReadInt(GsfDocMetaData* md, const char* name, std::int64_t& out)
{
    const GValue* v = Lookup(md, name);
    if (!v)
        return;
    if (G_VALUE_HOLDS_INT(v))
        out = g_value_get_int(v);
    else if (G_VALUE_HOLDS_UINT(v))
        out = g_value_get_uint(v);
    else if (G_VALUE_HOLDS_STRING(v) && g_value_get_string(v))
        out = std::strtoll(g_value_get_string(v), nullptr, 10);  // revision numbers are text
}

void ReadTime(GsfDocMetaData* md, const char* name, std::time_t& out)
{
    const GValue* v = Lookup(md, name);
    if (v && G_VALUE_HOLDS(v, GSF_TIMESTAMP_TYPE))
        if (auto* ts = static_cast<GsfTimestamp*>(g_value_get_boxed(v)))
            out = static_cast<std::time_t>(ts->timet);
}

void ReadThumbnail(GsfDocMetaData* md, std::string& out)
{
    const GValue* v = Lookup(md, GSF_META_NAME_THUMBNAIL);
    if (!v || !G_VALUE_HOLDS(v, GSF_TYPE_CLIP_DATA))
        return;
    auto* clip = GSF_CLIP_DATA(g_value_get_object(v));
    gsize size = 0;
    GError* error = nullptr;
    if (gconstpointer data = clip ? gsf_clip_data_peek_real_data(clip, &size, &error) : nullptr)
        out.assign(static_cast<const char*>(data), size);
    if (error)
        g_error_free(error);
}

} // namespace

OCFFStorage::OCFFStorage() = default;

OCFFStorage::OCFFStorage(const std::filesystem::path& path)
{
    OpenArchive(path);
}

OCFFStorage::OCFFStorage(_GsfInfile* child, std::shared_ptr<std::string> memory)
    : m_infile(child), m_memory(std::move(memory))
{
}

OCFFStorage::~OCFFStorage()
{
    CloseArchive();
}

void OCFFStorage::SetStreamSizeLimit(std::uint64_t bytes)
{
    g_streamLimit.store(bytes);
}

bool OCFFStorage::Fail(OCArchiveError code, std::wstring text)
{
    m_error = code;
    m_errorText = std::move(text);
    return false;
}

void OCFFStorage::CloseArchive()
{
    m_directory.reset();
    if (m_infile)
        g_object_unref(m_infile);
    m_infile = nullptr;
    m_memory.reset();
}

const OCFFStorage::Directory& OCFFStorage::GetDirectory() const
{
    if (!m_directory) {
        auto directory = std::make_unique<Directory>();
        const int count = m_infile ? gsf_infile_num_children(m_infile) : 0;
        directory->names.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            directory->names.push_back(gsf_infile_name_by_index(m_infile, i));
        }
        directory->index.Build(directory->names.size(), [&](size_t i) { return directory->NameAt(i); });
        m_directory = std::move(directory);
    }
    return *m_directory;
}

void* OCFFStorage::Child(const std::wstring& name) const
{
    if (!m_infile || name.empty())
        return nullptr;
    const Directory& directory = GetDirectory();
    const std::string utf8 = OCToUtf8(name);
    const size_t at = directory.index.Find(utf8, [&](size_t i) { return directory.NameAt(i); });
    return at == directory.index.npos ? nullptr : gsf_infile_child_by_index(m_infile, static_cast<int>(at));
}

bool OCFFStorage::OpenInput(void* rawInput, const std::wstring& what)
{
    auto* input = static_cast<GsfInput*>(rawInput);
    const gsf_off_t size = gsf_input_size(input);
    OCCompoundLayout::DirectorySurvey survey;
    const auto readAt = [input](std::uint64_t offset, void* out, std::size_t n) {
        return gsf_input_seek(input, static_cast<gsf_off_t>(offset), G_SEEK_SET) == FALSE &&
               gsf_input_read(input, n, static_cast<guint8*>(out)) != nullptr;
    };
    if (size > 0 &&
        OCCompoundLayout::Survey(readAt, static_cast<std::uint64_t>(size), kMaxDirectoryEntries, survey) &&
        (survey.entries > kMaxDirectoryEntries || survey.largestFamily > kMaxChildren)) {
        g_object_unref(input);
        return Fail(OCArchiveError::TooLarge, what + L" holds more parts than a document has");
    }
    gsf_input_seek(input, 0, G_SEEK_SET);
    GError* error = nullptr;
    GsfInfile* infile = gsf_infile_msole_new(input, &error);
    g_object_unref(input);
    if (!infile) {
        std::wstring detail = TextOf(error);
        return Fail(OCArchiveError::NotArchive, what + L" is not a compound document" +
                                                     (detail.empty() ? L"" : L" (" + detail + L")"));
    }
    if (error)
        g_error_free(error);
    m_infile = infile;
    return true;
}

bool OCFFStorage::OpenArchive(const std::filesystem::path& path)
{
    InitGsf();
    CloseArchive();
    m_error = OCArchiveError::None;
    m_errorText.clear();
    std::error_code ec;
    const std::wstring what = L"The file \"" + OCFromPath(path) + L"\"";
    if (!std::filesystem::is_regular_file(path, ec))
        return Fail(OCArchiveError::FileNotFound, what + L" cannot be found");
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(path.c_str(), &error);
    if (!input)
        return Fail(OCArchiveError::ReadFailed, what + L" cannot be read (" + TextOf(error) + L")");
    return OpenInput(input, what);
}

bool OCFFStorage::OpenArchiveInMemory(std::string bytes)
{
    InitGsf();
    CloseArchive();
    m_error = OCArchiveError::None;
    m_errorText.clear();
    if (bytes.empty())
        return Fail(OCArchiveError::NotArchive, L"The data is empty");
    auto memory = std::make_shared<std::string>(std::move(bytes));
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(memory->data()),
                                           static_cast<gsf_off_t>(memory->size()), FALSE);
    if (!input)
        return Fail(OCArchiveError::ReadFailed, L"The data cannot be read");
    if (!OpenInput(input, L"The data"))
        return false;
    m_memory = std::move(memory);
    return true;
}

std::vector<std::wstring> OCFFStorage::GetChildNames() const
{
    std::vector<std::wstring> names;
    if (!m_infile)
        return names;
    const Directory& directory = GetDirectory();
    names.reserve(directory.names.size());
    for (const char* name : directory.names)
        if (name)
            names.push_back(OCFromUtf8(name));
    return names;
}

bool OCFFStorage::HasStream(const std::wstring& name) const
{
    auto* child = static_cast<GsfInput*>(Child(name));
    bool stream = child && !IsStorage(child);
    if (child)
        g_object_unref(child);
    return stream;
}

bool OCFFStorage::HasStorage(const std::wstring& name) const
{
    auto* child = static_cast<GsfInput*>(Child(name));
    bool storage = IsStorage(child);
    if (child)
        g_object_unref(child);
    return storage;
}

bool OCFFStorage::OpenStream(const std::wstring& name, std::string& bytes)
{
    if (!m_infile)
        return Fail(OCArchiveError::NotOpen, L"No compound document is open");
    auto* child = static_cast<GsfInput*>(Child(name));
    if (!child || IsStorage(child)) {
        if (child)
            g_object_unref(child);
        return Fail(OCArchiveError::EntryNotFound, L"The document has no stream \"" + name + L"\"");
    }
    const gsf_off_t size = gsf_input_size(child);
    bool ok = size >= 0 && static_cast<std::uint64_t>(size) <= g_streamLimit.load();
    if (!ok) {
        g_object_unref(child);
        return Fail(OCArchiveError::TooLarge, L"The stream \"" + name + L"\" is too large to read");
    }
    bytes.resize(static_cast<size_t>(size));
    // Read in pieces: a damaged chain of sectors fails part way.
    constexpr gsf_off_t kChunk = 1 << 16;
    for (gsf_off_t done = 0; ok && done < size;) {
        gsf_off_t n = std::min(kChunk, size - done);
        ok = gsf_input_read(child, static_cast<size_t>(n), reinterpret_cast<guint8*>(bytes.data() + done)) != nullptr;
        done += n;
    }
    g_object_unref(child);
    if (!ok) {
        bytes.clear();
        return Fail(OCArchiveError::Corrupt, L"The stream \"" + name + L"\" is damaged");
    }
    return true;
}

std::unique_ptr<OCFFStorage> OCFFStorage::OpenStorage(const std::wstring& name)
{
    if (!m_infile) {
        Fail(OCArchiveError::NotOpen, L"No compound document is open");
        return nullptr;
    }
    auto* child = static_cast<GsfInput*>(Child(name));
    if (!IsStorage(child)) {
        if (child)
            g_object_unref(child);
        Fail(OCArchiveError::EntryNotFound, L"The document has no storage \"" + name + L"\"");
        return nullptr;
    }
    return std::unique_ptr<OCFFStorage>(new OCFFStorage(GSF_INFILE(child), m_memory));
}

bool OCFFStorage::StorageSummaryInfo(OCFFSummaryInfo& info)
{
    if (!m_infile)
        return Fail(OCArchiveError::NotOpen, L"No compound document is open");
    GsfDocMetaData* md = gsf_doc_meta_data_new();
    bool any = false;
    for (const char* streamName : kSummaryStreams) {
        GsfInput* stream = gsf_infile_child_by_name(m_infile, streamName);
        if (!stream)
            continue;
        if (!IsStorage(stream) && static_cast<std::uint64_t>(gsf_input_size(stream)) <= g_streamLimit.load()) {
            GError* error = gsf_doc_meta_data_read_from_msole(md, stream);
            any = any || !error;
            if (error)
                g_error_free(error);
        }
        g_object_unref(stream);
    }
    if (any) {
        ReadString(md, GSF_META_NAME_TITLE, info.title);
        ReadString(md, GSF_META_NAME_SUBJECT, info.subject);
        ReadString(md, GSF_META_NAME_CREATOR, info.author);
        ReadString(md, GSF_META_NAME_KEYWORDS, info.keywords);
        ReadString(md, GSF_META_NAME_DESCRIPTION, info.comments);
        ReadString(md, GSF_META_NAME_TEMPLATE, info.templateName);
        ReadString(md, GSF_META_NAME_LAST_SAVED_BY, info.lastAuthor);
        ReadString(md, GSF_META_NAME_GENERATOR, info.appName);
        ReadInt(md, GSF_META_NAME_REVISION_COUNT, info.revision);
        ReadTime(md, GSF_META_NAME_DATE_CREATED, info.created);
        ReadTime(md, GSF_META_NAME_DATE_MODIFIED, info.modified);
        ReadInt(md, GSF_META_NAME_PAGE_COUNT, info.pageCount);
        ReadInt(md, GSF_META_NAME_WORD_COUNT, info.wordCount);
        ReadInt(md, GSF_META_NAME_CHARACTER_COUNT, info.charCount);
        ReadThumbnail(md, info.thumbnail);
    }
    g_object_unref(md);
    if (!any)
        return Fail(OCArchiveError::EntryNotFound, L"The document has no readable summary information");
    return true;
}

std::string OCFFStorage::StoragePreview()
{
    OCFFSummaryInfo info;
    return StorageSummaryInfo(info) ? std::move(info.thumbnail) : std::string();
}
