#include "web/export/resources/ResourceOutputPair.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCStringConv.h"

VT_IMPLEMENT_SERIAL(ResourceOutputPair, CObject, VERSIONABLE_SCHEMA | 10)

ResourceOutputPair::ResourceOutputPair() : m_outputFile(std::make_unique<WebOutputFile>()) {}

ResourceOutputPair::ResourceOutputPair(Kernel::CPtr<FileResource> resource, const WebOutputFile* outputFile)
    : m_resource(std::move(resource)), m_outputFile(std::make_unique<WebOutputFile>())
{
    if (outputFile)
        m_outputFile->Assign(*outputFile);
}

ResourceOutputPair::ResourceOutputPair(const ResourceOutputPair& other)
    : IPropHandler(other), CObject(), m_outputFile(std::make_unique<WebOutputFile>())
{
    Assign(other);
}

ResourceOutputPair& ResourceOutputPair::operator=(const ResourceOutputPair& other)
{
    Assign(other);
    return *this;
}

ResourceOutputPair::~ResourceOutputPair() = default;

void ResourceOutputPair::Assign(const ResourceOutputPair& other)
{
    if (this == &other)
        return;
    m_resource = other.m_resource;
    m_outputFile->Assign(*other.m_outputFile);
}

std::wstring ResourceOutputPair::GetResourceName(const WebFileNameFlags& flags) const
{
    if (!m_outputFile->GetFileName().empty() || !m_resource)
        return m_outputFile->GetFileName();
    return MakeWebFileName(flags, OCFromPath(m_resource->GetFileName().filename()));
}

std::wstring ResourceOutputPair::GetResourcePath(const WebFileNameFlags& flags) const
{
    return m_outputFile->GetSavedPath() + GetResourceName(flags);
}

void ResourceOutputPair::Clear()
{
    m_resource.reset();
    m_outputFile = std::make_unique<WebOutputFile>();
}

bool ResourceOutputPair::IsEmpty() const
{
    return !m_resource || (m_resource->GetFileName().empty() && m_resource->GetDataSize() == 0);
}

void ResourceOutputPair::ResetOutputFile()
{
    if (!m_resource)
        return;
    std::unique_ptr<WebOutputFile> carried = m_resource->TakeOutputFile();
    m_outputFile = carried ? std::move(carried) : std::make_unique<WebOutputFile>();
}

std::size_t ResourceOutputPair::GetHash() const
{
    const std::size_t resource = m_resource ? m_resource->GetHash() : 0;
    const std::size_t location =
        FileResource::HashText(m_outputFile->GetFileName()) + FileResource::HashText(m_outputFile->GetSavedPath());
    return resource ^ location;
}

bool ResourceOutputPair::operator==(const ResourceOutputPair& other) const
{
    const bool sameResource =
        m_resource && other.m_resource ? *m_resource == *other.m_resource : !m_resource && !other.m_resource;
    return sameResource && m_outputFile->IsSameLocation(*other.m_outputFile);
}

std::unique_ptr<IPageSound> ResourceOutputPair::ClonePageSound() const
{
    return std::make_unique<ResourceOutputPair>(*this);
}

bool ResourceOutputPair::IsSamePageSound(const IPageSound& other) const
{
    const auto* pair = dynamic_cast<const ResourceOutputPair*>(&other);
    return pair && *this == *pair;
}

bool ResourceOutputPair::TakeSoundFile(const Kernel::CPtr<OrvelGDI::DocResource>& file)
{
    auto* resource = dynamic_cast<FileResource*>(file.get());
    if (!resource)
        return false;
    m_resource = resource;
    ResetOutputFile();
    return true;
}

void ResourceOutputPair::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_resource.get());
    } else {
        m_resource.reset(static_cast<FileResource*>(ar.ReadObject(FileResource::GetThisClass())));
    }
    m_outputFile->Serialize(ar);
}

bool ResourceOutputPair::GetProperties(IClassProperty* bag) const
{
    if (m_resource)
        WritePropertyObject(bag, L"FileResource", m_resource.get());
    if (!m_outputFile->IsEmpty())
        WritePropertyObject(bag, L"WebOutputFile", m_outputFile.get());
    return true;
}

bool ResourceOutputPair::SetProperties(IClassProperty* bag)
{
    FileResource* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(bag, L"FileResource", read, nullptr, error))
        m_resource.reset(read);
    else
        m_resource.reset();
    // A missing or foreign location keeps the one held.
    WebOutputFile* location = m_outputFile.release();
    ReadPropertyObjectKeep(bag, L"WebOutputFile", location, nullptr, error);
    m_outputFile.reset(location);
    return true;
}
