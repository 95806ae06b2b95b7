#include "attributes/ObStyleAtt_Warp.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CWarpMesh.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Warp, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {

// A mesh that warps nothing, for the stored forms of an attribute without one.
std::unique_ptr<OrvelGDI::CWarpMesh> EmptyMesh()
{
    auto mesh = std::make_unique<OrvelGDI::CWarpMesh>();
    mesh->Create(1, 1, CRect(), false);
    return mesh;
}

} // namespace

ObStyleAtt_Warp::ObStyleAtt_Warp(const OrvelGDI::CWarpMesh* mesh)
    : ObStyleAtt_Object(kId), m_mesh(mesh ? std::make_unique<OrvelGDI::CWarpMesh>(*mesh) : nullptr)
{
}

ObStyleAtt_Warp::ObStyleAtt_Warp(const ObStyleAtt_Warp& other) : IPropHandler(), ObStyleAtt_Object(other)
{
    CopyFrom(other);
}

ObStyleAtt_Warp::~ObStyleAtt_Warp() = default;

ObStyleAtt_Warp& ObStyleAtt_Warp::CopyFrom(const ObStyleAtt_Warp& other)
{
    ObStyleAtt_Object::CopyFrom(other);
    if (this != &other)
        m_mesh = other.m_mesh ? std::make_unique<OrvelGDI::CWarpMesh>(*other.m_mesh) : nullptr;
    return *this;
}

bool ObStyleAtt_Warp::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_Warp>(other);
    if (!o || bool(m_mesh) != bool(o->m_mesh))
        return false;
    return !m_mesh || *m_mesh == *o->m_mesh;
}

void ObStyleAtt_Warp::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt_Object::Serialize(ar);
    if (ar.IsLoading() || !m_mesh)
        m_mesh = EmptyMesh();
    m_mesh->Serialize(ar);
}

bool ObStyleAtt_Warp::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    if (m_mesh)
        PutChildProperties(bag, L"Mesh", *m_mesh);
    else
        PutChildProperties(bag, L"Mesh", *EmptyMesh());
    return true;
}

bool ObStyleAtt_Warp::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    m_mesh = EmptyMesh();
    GetChildProperties(bag, L"Mesh", *m_mesh);
    return true;
}
