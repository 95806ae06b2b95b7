#pragma once
// The warp envelope of an object style (attribute id 6).

#include "attributes/ObStyleAtt_Object.h"

#include <memory>

namespace OrvelGDI {
class CWarpMesh;
}

class ObStyleAtt_Warp : public ObStyleAtt_Object {
    VT_DECLARE_SERIAL(ObStyleAtt_Warp)

public:
    static constexpr uint32_t kId = 6;
    static constexpr int kSchema = 1;

    // Holds a copy of the mesh (none for null).
    explicit ObStyleAtt_Warp(const OrvelGDI::CWarpMesh* mesh = nullptr);
    ObStyleAtt_Warp(const ObStyleAtt_Warp& other);
    ~ObStyleAtt_Warp() override;

    using ObStyleAtt_Object::CopyFrom;
    // The id and a copy of the other's mesh.
    virtual ObStyleAtt_Warp& CopyFrom(const ObStyleAtt_Warp& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Warp>(*this); }
    // Same class and id, and both without a mesh or with equal meshes.
    bool IsSameAs(const ObStyleAtt* other) const override;

    const OrvelGDI::CWarpMesh* GetMesh() const { return m_mesh.get(); }

    // Both forms always hold a mesh: without one, a one-cell mesh over an
    // empty box (which warps nothing) is stored.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_Warp"; }

private:
    std::unique_ptr<OrvelGDI::CWarpMesh> m_mesh;
};
