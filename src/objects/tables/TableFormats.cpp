#include "objects/tables/TableFormats.h"

#include "document/core/KendrelDoc.h"
#include "objects/pictures/ArchivedBytes.h"
#include "objects/tables/TableFormatVisitor.h"
#include "objects/tables/TableObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/OCAtomicFile.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/table/TableFormat.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <algorithm>
#include <cwctype>

VT_IMPLEMENT_SERIAL(TableFormats, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const wchar_t* kFormatTag = L"Format";

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

} // namespace

TableFormats::~TableFormats() = default;

TableFormats* TableFormats::ForDocument(KendrelDoc& document)
{
    auto* formats = dynamic_cast<TableFormats*>(document.GetKeyedObject(kKey));
    if (!formats) {
        auto made = std::make_unique<TableFormats>();
        made->OnAttached(document, kKey, true);
        formats = made.get();
        if (!document.SetKeyedObject(kKey, std::move(made)))
            return nullptr;
    }
    if (formats->empty() && document.GetDocumentKind() != kNoFormatsKind)
        formats->InitForDocument();
    return formats;
}

void TableFormats::InitForDocument()
{
    Init();
    LoadUserFormats();
}

std::filesystem::path TableFormats::GetUserFormatsPath()
{
    return OCAppUserFile::Instance().GetUserRegFile(L"Misc", L"TableFormats", L"Data\\TableFormats.zip");
}

bool TableFormats::ReadFile(const std::filesystem::path& path, List& formats)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        CMemFile file(std::move(bytes));
        CArchive ar(&file, CArchive::load);
        Table::TableFormats read;
        read.Serialize(ar);
        read.SwapList(formats);
        return true;
    } catch (const CException&) {
        return false;
    }
}

void TableFormats::LoadUserFormats()
{
    List held;
    SwapList(held);
    List read;
    if (ReadFile(GetUserFormatsPath(), read))
        SwapList(read);
    // What the collection held wins over the file's format of its identifier.
    for (auto& format : held)
        Replace(format);
}

bool TableFormats::SaveUserFormats() const
{
    const std::filesystem::path path = GetUserFormatsPath();
    if (path.empty())
        return false;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const_cast<TableFormats*>(this)->Table::TableFormats::Serialize(ar);
        ar.Close();
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A failed write leaves the user's earlier formats as they were.
    return OCAtomicFile::Write(path, file.Detach());
}

void TableFormats::ImportFormats(const std::filesystem::path& path, bool keepExisting)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return;
    if (SameName(path.wstring(), GetUserFormatsPath().wstring()))
        return;
    List imported;
    if (!ReadFile(path, imported))
        return;
    // The side that wins is merged in last.
    List incoming;
    if (keepExisting) {
        incoming.assign(begin(), end());
        SwapList(imported);
    } else {
        incoming = std::move(imported);
    }
    for (auto& format : incoming) {
        for (auto it = begin(); it != end(); ++it)
            if (SameName((*it)->GetName(), format->GetName())) {
                Remove(it->get());
                break;
            }
        Replace(format);
    }
}

void TableFormats::OnAttached(KendrelDoc& document, const std::wstring&, bool)
{
    m_document = &document;
}

bool TableFormats::GetProperties(IClassProperty* node) const
{
    List written(begin(), end());
    if (m_document) {
        TableFormatVisitor used;
        used.VisitDocument(m_document);
        for (const auto& format : used.GetFormats())
            if (!GetByGuid(format->GetGuid()))
                written.push_back(format);
    }
    for (const auto& format : written)
        node->AddProperty(kFormatTag)->AddText(ToHex(ArchivedBytes(*format)));
    return true;
}

bool TableFormats::SetProperties(IClassProperty* node)
{
    List read;
    for (IClassProperty* child : node->GetChildren(kFormatTag)) {
        std::wstring hex;
        std::string bytes;
        if (!child->GetText(hex) || !FromHex(hex, bytes))
            return false;
        std::unique_ptr<CObject> object = ObjectFromArchivedBytes(bytes, Table::TableFormat::GetThisClass());
        auto* format = dynamic_cast<Table::TableFormat*>(object.get());
        if (!format)
            return false;
        object.release();
        read.emplace_back(format);
    }
    SwapList(read);
    LoadUserFormats();
    return true;
}
