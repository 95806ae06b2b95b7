#include "web/export/resources/FileResource.h"

#include "web/export/resources/JavaClassResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/export/resources/SoundResource.h"
#include "web/export/resources/VideoResource.h"

#include "attributes/WebOutputFile.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCStringConv.h"

using OrvelGDI::DocResource;
VT_IMPLEMENT_SERIAL(FileResource, DocResource, VERSIONABLE_SCHEMA | 10)

FileResource::FileResource() = default;

FileResource::FileResource(OrvelGDI::CGDIResourceManager* manager) : OrvelGDI::DocResource(manager) {}

FileResource::FileResource(const OrvelGDI::DocResource& other) : IPropHandler(other), OrvelGDI::DocResource(other) {}

FileResource::FileResource(const FileResource& other)
    : IPropHandler(other), OrvelGDI::DocResource(other),
      m_outputFile(other.m_outputFile ? std::make_unique<WebOutputFile>(*other.m_outputFile) : nullptr)
{
}

FileResource::~FileResource() = default;

FileResource& FileResource::operator=(const FileResource& other)
{
    Assign(other);
    return *this;
}

void FileResource::Assign(const FileResource& other)
{
    OrvelGDI::DocResource::operator=(other);
    if (this != &other)
        m_outputFile = other.m_outputFile ? std::make_unique<WebOutputFile>(*other.m_outputFile) : nullptr;
}

bool FileResource::Create(const std::filesystem::path& fileName, bool embed,
                          const OrvelGDI::Filter::tagImportInfo* info)
{
    if (embed)
        return OrvelGDI::DocResource::Create(fileName, true, info);
    // A link may name a file that is not there yet; it is checked at export.
    SetFileName(fileName);
    SetEmbedding(false);
    FreeResource();  // bytes of a file named before
    UpdateLastModifiedTime();
    return true;
}

bool FileResource::operator==(const OrvelGDI::DocResource& other) const
{
    return this == &other || OrvelGDI::DocResource::operator==(other);
}

bool FileResource::LoadResource()
{
    return OrvelGDI::DocResource::LoadResource();
}

std::size_t FileResource::HashText(std::wstring_view text)
{
    // FNV-1a over the UTF-8 text: the same on every run and platform.
    std::size_t hash = 14695981039346656037ull;
    for (unsigned char c : OCToUtf8(text)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::size_t FileResource::GetHash() const
{
    std::size_t hash = HashText(OCFromPath(GetFileName()));
    if (m_outputFile)
        hash += HashText(m_outputFile->GetFileName()) + HashText(m_outputFile->GetSavedPath());
    return hash;
}

void FileResource::Serialize(CArchive& ar)
{
    int schema = kArchiveSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        OrvelGDI::DocResource::Serialize(ar);
        return;
    }
    switch (schema) {
    case 0: {
        OrvelGDI::DocResource::Serialize(ar);
        std::string data;
        OCFF::SerializeBlob(ar, data);
        SetResourceData(std::move(data));
        break;
    }
    case 1:
    case 3:
        OrvelGDI::DocResource::Serialize(ar);
        break;
    case 2: {
        auto outputFile = std::make_unique<WebOutputFile>();
        outputFile->Serialize(ar);
        OrvelGDI::DocResource::Serialize(ar);
        m_outputFile = std::move(outputFile);
        break;
    }
    default:
        // Later versions are unknown.
        throw CArchiveException(CArchiveException::badSchema);
    }
}

void RegisterResourceClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(FileResource));
    CRuntimeClass::Register(RUNTIME_CLASS(SoundResource));
    CRuntimeClass::Register(RUNTIME_CLASS(VideoResource));
    CRuntimeClass::Register(RUNTIME_CLASS(JavaClassResource));
    CRuntimeClass::Register(RUNTIME_CLASS(ResourceOutputPair));
}
