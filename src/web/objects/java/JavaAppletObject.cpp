#include "web/objects/java/JavaAppletObject.h"

#include "objects/PictureBox.h"
#include "objects/pictures/PictureResourceIO.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

VT_IMPLEMENT_SERIAL(JavaAppletObject, DrawObject, VERSIONABLE_SCHEMA | 10)

JavaAppletObject::JavaAppletObject() = default;

JavaAppletObject::JavaAppletObject(const JavaAppletObject& other)
    : DrawObject(other), m_classResource(other.m_classResource), m_resources(other.m_resources),
      m_isArchive(other.m_isArchive), m_className(other.m_className)
{
    for (const auto& p : other.m_params)
        m_params.push_back(std::make_unique<JavaParamPair>(*p));
}

JavaAppletObject::~JavaAppletObject() = default;

void JavaAppletObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<DrawObject>(*this, source, &JavaAppletObject::CopyAppletFrom);
}

void JavaAppletObject::CopyAppletFrom(const JavaAppletObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_classResource.Assign(other.m_classResource);
    m_resources = other.m_resources;
    m_params.clear();
    for (const auto& p : other.m_params)
        m_params.push_back(std::make_unique<JavaParamPair>(*p));
    m_isArchive = other.m_isArchive;
    m_className = other.m_className;
}

bool JavaAppletObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const JavaAppletObject&>(other); // same class, checked above
    if (m_isArchive != o.m_isArchive || m_className != o.m_className || m_classResource != o.m_classResource
        || m_resources.size() != o.m_resources.size() || m_params.size() != o.m_params.size())
        return false;
    for (size_t i = 0; i < m_resources.size(); ++i)
        if (!SameResource(m_resources[i], o.m_resources[i]))
            return false;
    for (size_t i = 0; i < m_params.size(); ++i)
        if (!m_params[i]->IsSameAs(*o.m_params[i]))
            return false;
    return true;
}

int JavaAppletObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitJavaAppletObject(this) : WALK_STOP;
}

std::wstring JavaAppletObject::GetTypeName() const
{
    return OCResString::TextOr(2203, L"Java");
}

std::wstring JavaAppletObject::GetNameBase() const
{
    return OCResString::TextOr(2203, L"Java");
}

void JavaAppletObject::AddJavaResource(FileResource* resource)
{
    if (resource)
        m_resources.emplace_back(resource);
}

void JavaAppletObject::AddParam(const std::wstring& name, const std::wstring& value)
{
    m_params.push_back(std::make_unique<JavaParamPair>(name, value));
}

void JavaAppletObject::InitialiseInRect(const CRect& rect)
{
    SetScale(O2DLtScale());
    SetTransform(O2DLtGeneral());
    if (!rect.IsRectEmpty())
        Transform(O2DLtGeneral(CRect(0, 0, kBoxSide, kBoxSide), rect));
    InvalidateBounds();
}

CRect JavaAppletObject::GetScaledBox() const
{
    CRect box(0, 0, kBoxSide, kBoxSide);
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    return box;
}

void JavaAppletObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const CRect box = GetScaledBox();
    SetPathBBox(box);
    SetBoxes(box, box, box);
}

void JavaAppletObject::ApplyScale(const O2DLtScale& scale)
{
    AddScale(scale);
    UpdateWrapOutline();
}

int JavaAppletObject::Render(OrvelGDI::CRenderContext& rc)
{
    const int mode = rc.GetDrawMode();
    if (mode != 3 && mode != 7)
        PictureBox::Draw(rc, GetScaledBox());
    const int aborted = DrawObject::Render(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void JavaAppletObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    // Only the records this program writes: older applet records come from
    // documents it cannot read.
    if (schema < 6 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    m_classResource.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_isArchive << m_className;
        // Schema 7: the parameters and further files travel too, so that a
        // copy through the clipboard keeps them.
        ar.WriteCount(m_params.size());
        for (const auto& p : m_params)
            ar.WriteObject(p.get());
        ar.WriteCount(m_resources.size());
        for (const auto& r : m_resources)
            ar.WriteObject(r.get());
        return;
    }
    bool archive = false;
    std::wstring name;
    ar >> archive >> name;
    std::vector<std::unique_ptr<JavaParamPair>> params;
    std::vector<Kernel::CPtr<FileResource>> resources;
    if (schema >= 7) {
        const uint64_t paramCount = ar.ReadCount();
        for (uint64_t i = 0; i < paramCount; ++i) {
            std::unique_ptr<JavaParamPair> p(static_cast<JavaParamPair*>(ar.ReadNewObject(RUNTIME_CLASS(JavaParamPair))));
            if (!p)
                ar.ThrowArchive(CArchiveException::badClass);
            params.push_back(std::move(p));
        }
        const uint64_t resourceCount = ar.ReadCount();
        for (uint64_t i = 0; i < resourceCount; ++i) {
            Kernel::CPtr<FileResource> r;
            SerializeResourceRef(ar, r);
            if (!r)
                ar.ThrowArchive(CArchiveException::badClass);
            resources.push_back(std::move(r));
        }
    }
    m_isArchive = archive;
    m_className = std::move(name);
    m_params = std::move(params);
    m_resources = std::move(resources);
    InvalidateBounds();
}

bool JavaAppletObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PutChildProperties(bag, L"ClassResource", m_classResource);
    if (!m_resources.empty()) {
        IClassProperty* list = bag->AddProperty(L"JavaResources");
        for (const auto& r : m_resources)
            WritePropertyObject(list, IClassProperty::ITEM_TAG, r.get(), PROP_WRITE_EMPTY);
    }
    PropWriteBool(bag, L"IsArchive", m_isArchive, false);
    PropWriteString(bag, L"ClassName", m_className);
    for (const auto& p : m_params) {
        IClassProperty* node = bag->AddProperty(L"param");
        node->AddAttribute(L"Name", CVariant(p->GetName()));
        node->AddAttribute(L"Value", CVariant(p->GetValue()));
    }
    return true;
}

bool JavaAppletObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    GetChildProperties(bag, L"ClassResource", m_classResource);
    m_resources.clear();
    if (IClassProperty* list = bag->GetChild(L"JavaResources"))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            FileResource* resource = nullptr;
            int error = 0;
            if (ReadPropertyObject(item, nullptr, resource, nullptr, error) && resource)
                m_resources.emplace_back(resource);
        }
    PropReadBool(bag, L"IsArchive", m_isArchive, false);
    PropReadStringOrEmpty(bag, L"ClassName", m_className);
    m_params.clear();
    for (IClassProperty* node : bag->GetChildren(L"param"))
        AddParam(node->GetAttributeStr(L"Name"), node->GetAttributeStr(L"Value"));
    InvalidateBounds();
    UpdateFixedPorts();
    return true;
}
