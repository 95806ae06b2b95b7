#include "attributes/Border.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/system/OCAppRegistry.h"

#include <cmath>
#include <mutex>
#include <optional>

VT_IMPLEMENT_SERIAL(Border, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Translation kind of border design names.
constexpr int kTranslateDesignName = 13;

// The folder is read once from the settings and may be asked from loader
// threads, so it is kept under a lock.
std::mutex& FolderLock()
{
    static std::mutex lock;
    return lock;
}
std::optional<std::filesystem::path>& Folder()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::wstring Trim(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos)
        return {};
    const size_t last = text.find_last_not_of(L" \t");
    return std::wstring(text.substr(first, last - first + 1));
}

bool ParseLong(const std::wstring& text, int64_t& value)
{
    if (text.empty())
        return false;
    try {
        size_t used = 0;
        value = std::stoll(text, &used, 0);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

Kernel::CPtr<OrvelGDI::BitmapResource> CopyPicture(const Kernel::CPtr<OrvelGDI::BitmapResource>& picture)
{
    if (!picture)
        return nullptr;
    return Kernel::CPtr<OrvelGDI::BitmapResource>(static_cast<OrvelGDI::BitmapResource*>(picture->Clone().get()));
}

bool HasContent(const OrvelGDI::BitmapResource* picture)
{
    return picture && picture->GetDataSize() > 0;
}

} // namespace

Border::Border() = default;

Border::Border(const std::wstring& design, int32_t width) : m_width(width)
{
    SetCornerDesign(design);
    SetSideDesign(design);
}

Border::Border(const Border& other) : IPropHandler(), CObject()
{
    Assign(other);
}

Border::~Border() = default;

std::unique_ptr<Border> Border::Clone() const
{
    std::unique_ptr<Border> copy(static_cast<Border*>(GetRuntimeClass()->CreateObject().release()));
    copy->Assign(*this);
    return copy;
}

void Border::Assign(const Border& other)
{
    if (this == &other)
        return;
    m_width = other.m_width;
    m_cornerName = other.m_cornerName;
    m_sideName = other.m_sideName;
    m_style = other.m_style;
    m_designWidth = other.m_designWidth;
    m_scalable = other.m_scalable;
    m_drawnBeforeFill = other.m_drawnBeforeFill;
    m_alignment = other.m_alignment;
    m_cornerPicture = CopyPicture(other.m_cornerPicture);
    m_sidePicture = CopyPicture(other.m_sidePicture);
}

bool Border::IsEqual(const Border& other) const
{
    return m_width == other.m_width && m_cornerName == other.m_cornerName && m_sideName == other.m_sideName &&
           m_style == other.m_style && m_designWidth == other.m_designWidth && m_scalable == other.m_scalable &&
           m_drawnBeforeFill == other.m_drawnBeforeFill && m_alignment == other.m_alignment;
}

void Border::SetCornerPicture(const OrvelGDI::BitmapResource* picture)
{
    m_cornerPicture = CopyPicture(Kernel::CPtr<OrvelGDI::BitmapResource>(const_cast<OrvelGDI::BitmapResource*>(picture)));
}

void Border::SetSidePicture(const OrvelGDI::BitmapResource* picture)
{
    m_sidePicture = CopyPicture(Kernel::CPtr<OrvelGDI::BitmapResource>(const_cast<OrvelGDI::BitmapResource*>(picture)));
}

std::filesystem::path Border::GetBorderImagesDir()
{
    std::lock_guard<std::mutex> guard(FolderLock());
    if (!Folder())
        Folder() = std::filesystem::path(OCAppRegistry::Instance().GetString(L"Directories", L"BorderImagesDir"));
    return *Folder();
}

void Border::SetBorderImagesDir(const std::filesystem::path& folder)
{
    std::lock_guard<std::mutex> guard(FolderLock());
    Folder() = folder;
}

bool Border::LookUpDesign(const std::wstring& name, Design& design)
{
    std::wstring text;
    if (name.empty() || !OCAppRegistry::Instance().Get(L"Borders", name, text))
        return false;
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        fields.push_back(Trim(std::wstring_view(text).substr(start, comma - start)));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    int64_t designWidth = 0, style = 0;
    if (fields.size() != 4 || !ParseLong(fields[2], designWidth) || !ParseLong(fields[3], style))
        return false;
    design.cornerFile = fields[0];
    design.sideFile = fields[1];
    design.designWidth = static_cast<int32_t>(designWidth);
    design.style = static_cast<uint32_t>(style);
    return true;
}

Kernel::CPtr<OrvelGDI::BitmapResource> Border::LoadPicture(const std::wstring& file)
{
    // Only a plain file name inside the border images folder.
    const std::filesystem::path name(file);
    if (file.empty() || name.has_parent_path() || name.is_absolute())
        return nullptr;
    Kernel::CPtr<OrvelGDI::BitmapResource> picture(new OrvelGDI::BitmapResource);
    if (!picture->Create(GetBorderImagesDir() / name, true))
        return nullptr;
    return picture;
}

bool Border::SetCornerDesign(const std::wstring& name)
{
    m_cornerPicture.reset();
    m_cornerName = name;
    Design design;
    if (!LookUpDesign(name, design))
        return false;
    m_designWidth = design.designWidth;
    m_style = (m_style & ~uint32_t(kCornerMirrored | kCornerRotated)) | (design.style & (kCornerMirrored | kCornerRotated));
    m_cornerPicture = LoadPicture(design.cornerFile);
    return true;
}

bool Border::SetSideDesign(const std::wstring& name)
{
    m_sidePicture.reset();
    m_sideName = name;
    Design design;
    if (!LookUpDesign(name, design))
        return false;
    constexpr uint32_t sideBits = 0x1FC;
    m_style = (m_style & ~sideBits) | (design.style & sideBits);
    m_sidePicture = LoadPicture(design.sideFile);
    return true;
}

bool Border::HasPictures() const
{
    if (m_sidePicture)
        return HasContent(m_sidePicture.get());
    return HasContent(m_cornerPicture.get());
}

void Border::Transform(const O2DLtBase& transform)
{
    if (!m_scalable)
        return;
    const double sx = std::hypot(transform.GetM11(), transform.GetM21());
    const double sy = std::hypot(transform.GetM12(), transform.GetM22());
    const double scale = sy > sx ? sy : sx;
    m_width = static_cast<int32_t>(std::lround(m_width * scale));
}

int32_t Border::GetOutsideExtent() const
{
    switch (m_alignment) {
    case kOutside: return m_width;
    case kHalfOutside: return m_width / 2;
    default: return 0;
    }
}

void Border::InflateRect(CRect& rect, bool grow) const
{
    const int32_t d = grow ? GetOutsideExtent() : -GetOutsideExtent();
    // Rectangles the other way round move the other way, so they grow too.
    const int32_t dx = rect.left <= rect.right ? d : -d;
    const int32_t dy = rect.top <= rect.bottom ? d : -d;
    if (!(m_style & kNoLeft))
        rect.left -= dx;
    if (!(m_style & kNoRight))
        rect.right += dx;
    if (!(m_style & kNoTop))
        rect.top -= dy;
    if (!(m_style & kNoBottom))
        rect.bottom += dy;
}

void Border::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::SerializeAsDWord(ar, m_width);
    OCFF::SerializeAsDWord(ar, m_style);
    OCFF::SerializeAsDWord(ar, m_designWidth);
    OCFF::Serialize(ar, m_cornerName);
    OCFF::Serialize(ar, m_sideName);
    OCFF::SerializeAsWord(ar, m_alignment);
    OCFF::Serialize(ar, m_scalable);
    OCFF::Serialize(ar, m_drawnBeforeFill);
    if (ar.IsStoring()) {
        ar.WriteObject(m_cornerPicture.get());
        ar.WriteObject(m_sidePicture.get());
    } else {
        m_cornerPicture.reset();
        m_sidePicture.reset();
        const CRuntimeClass* pictureClass = OrvelGDI::BitmapResource::GetThisClass();
        m_cornerPicture.reset(static_cast<OrvelGDI::BitmapResource*>(ar.ReadNewObject(pictureClass)));
        m_sidePicture.reset(static_cast<OrvelGDI::BitmapResource*>(ar.ReadNewObject(pictureClass)));
        if (schema == 0) {
            // The old record had one bit for both side edges and one for top and bottom.
            const uint32_t old = m_style;
            m_style &= ~uint32_t(kNoEdgeMask);
            if (old & kNoLeft)
                m_style |= kNoLeft | kNoRight;
            if (old & kNoTop)
                m_style |= kNoTop | kNoBottom;
        }
    }
    OCTranslate::Translate(kTranslateDesignName, m_cornerName);
    OCTranslate::Translate(kTranslateDesignName, m_sideName);
}

bool Border::GetProperties(IClassProperty* bag) const
{
    bag->AddAttribute(L"width", CVariant(m_width));
    PropWriteDword(bag, L"style", m_style, 0);
    PropWriteInt(bag, L"designWidth", m_designWidth, 100);
    PropWriteString(bag, L"cornerName", m_cornerName);
    if (m_sideName != m_cornerName || bag->GetSaveDefaults())
        PropWriteString(bag, L"sideName", m_sideName);
    PropWriteInt(bag, L"align", m_alignment, kOutside);
    PropWriteBool(bag, L"scalable", m_scalable, false);
    PropWriteBool(bag, L"drawnBeforeFill", m_drawnBeforeFill, false);
    WritePropertyObject(bag, L"CornerMf", m_cornerPicture.get());
    WritePropertyObject(bag, L"SideMf", m_sidePicture.get());
    return true;
}

bool Border::SetProperties(IClassProperty* bag)
{
    PropReadInt(bag, L"width", m_width, 0);
    PropReadInt(bag, L"style", m_style, 0u);
    PropReadInt(bag, L"designWidth", m_designWidth, 100);
    PropReadStringOrEmpty(bag, L"cornerName", m_cornerName);
    // The writer leaves the side name out when it equals the corner name, so a
    // bag that names the corner without a side means the same design.
    if (!PropReadString(bag, L"sideName", m_sideName) && (bag->GetLoadDefaults() || bag->HasAttribute(L"cornerName")))
        m_sideName = m_cornerName;
    PropReadInt(bag, L"align", m_alignment, kOutside);
    PropReadBool(bag, L"scalable", m_scalable, false);
    PropReadBool(bag, L"drawnBeforeFill", m_drawnBeforeFill, false);
    for (auto [key, picture] : {std::pair{L"CornerMf", &m_cornerPicture}, std::pair{L"SideMf", &m_sidePicture}}) {
        OrvelGDI::BitmapResource* read = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, key, read, nullptr, error))
            picture->reset(read);
    }
    return true;
}
