#include "platform/raster/CCompositeFilterParams.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"

VT_IMPLEMENT_SERIAL(CCompositeFilterParams, CFilterParams, VERSIONABLE_SCHEMA | 1)

CCompositeFilterParams::CCompositeFilterParams(const CCompositeFilterParams& other) : CFilterParams() { *this = other; }

CCompositeFilterParams& CCompositeFilterParams::operator=(const CCompositeFilterParams& other)
{
    if (this != &other) {
        m_params.clear();
        for (const auto& p : other.m_params)
            AddParams(*p);
    }
    return *this;
}

void CCompositeFilterParams::AddParams(const CFilterParams& params)
{
    m_params.emplace_back(params.Clone());
}

const CFilterParams* CCompositeFilterParams::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_params[size_t(index)].get() : nullptr;
}

const CFilterParams* CCompositeFilterParams::FindFilterParams(int type) const
{
    for (const auto& p : m_params)
        if (p->GetType() == type)
            return p.get();
    return nullptr;
}

bool CCompositeFilterParams::CanApplyAtDrawTime() const
{
    for (const auto& p : m_params)
        if (!p->CanApplyAtDrawTime())
            return false;
    return true;
}

bool CCompositeFilterParams::IsIdentity() const
{
    for (const auto& p : m_params)
        if (!p->IsIdentity())
            return false;
    return true;
}

bool CCompositeFilterParams::Apply(Kernel::CBaseBitmap& bitmap) const
{
    for (const auto& p : m_params)
        if (!p->Apply(bitmap))
            return false;
    return true;
}

void CCompositeFilterParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_params.size());
        for (const auto& p : m_params)
            ar << static_cast<const CObject*>(p.get());
        return;
    }
    m_params.clear();
    const uint64_t count = ar.ReadCount();
    if (count > kMaxParams)
        ar.ThrowArchive(CArchiveException::genericException);
    for (uint64_t i = 0; i < count; ++i) {
        std::unique_ptr<CObject> object(ar.ReadNewObject(RUNTIME_CLASS(CFilterParams)));
        if (!object) // a stored null adds nothing
            continue;
        m_params.emplace_back(static_cast<CFilterParams*>(object.release()));
    }
}
