#include "ShapeTestSupport.h"

#include "objects/RegisterObjectClasses.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "document/RegisterDocumentClasses.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/raster/CFilterParams.h"
#include "web/export/resources/FileResource.h"

void RegisterShapeTestClasses()
{
    static const bool done = [] {
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        CFilterParams::RegisterClasses();
        RegisterResourceClasses();
        RegisterObjectClasses();
        RegisterDecorationClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterWebObjectClasses();
        RegisterMergeClasses();
        RegisterDocumentClasses(); // the layers of repeating areas
        return true;
    }();
    (void)done;
}

std::string ArchiveBytes(const DrawObject& object)
{
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    return stored.Detach();
}

std::unique_ptr<DrawObject> ReadArchived(const std::string& bytes)
{
    CMemFile loaded(bytes);
    CArchive ar(&loaded, CArchive::load);
    return std::unique_ptr<DrawObject>(static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject))));
}

std::unique_ptr<DrawObject> ArchiveRoundTrip(const DrawObject& object)
{
    return ReadArchived(ArchiveBytes(object));
}

std::unique_ptr<DrawObject> PropertyRoundTrip(const DrawObject& object, bool saveDefaults)
{
    auto session = OCClassPropertySession::Create();
    session->SetSaveDefaults(saveDefaults);
    IClassProperty* node = session->CreateProperty(L"Object");
    object.GetProperties(node);
    std::unique_ptr<DrawObject> read(
        static_cast<DrawObject*>(CRuntimeClass::CreateObject(object.GetOutputRuntimeClassName()).release()));
    if (!read || !read->SetProperties(node))
        return nullptr;
    return read;
}

std::string PropertyXml(const DrawObject& object)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->GetFork(L"Main", true);
    root->AddProperty(L"Object")->WriteObject(object.GetOutputRuntimeClassName(), &object);
    std::string xml;
    std::wstring error;
    XMLSaveAllUsedForks(
        *session,
        [&xml](const std::wstring& fork, std::string& text) {
            if (fork == L"Main")
                xml = text;
            return true;
        },
        error);
    return xml;
}

std::unique_ptr<DrawObject> ReadPropertyXml(const std::string& xml)
{
    auto session = OCClassPropertySession::Create();
    std::wstring error;
    if (!XMLLoadFork(*session, L"Main", xml, error))
        return nullptr;
    session->GenerateObjectMap();
    IClassProperty* root = session->GetFork(L"Main", false);
    IClassProperty* node = root ? root->GetChild(L"Object") : nullptr;
    IPropHandler* handler = nullptr;
    int code = 0;
    if (!node || !node->ReadObject(handler, nullptr, code)) {
        if (node)
            node->OnReadFailed(code, handler);
        return nullptr;
    }
    return std::unique_ptr<DrawObject>(dynamic_cast<DrawObject*>(handler));
}

std::string OldRecord(int schema, const std::function<void(CArchive&)>& base,
                      const std::function<void(CArchive&)>& fields)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int stored = schema;
        OCFF::SerializeSchema(ar, stored);
        base(ar);
        fields(ar);
        ar.Close();
    }
    return file.Detach();
}

void ReadRecord(CObject& object, const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}
