#pragma once
// What a warp object shows the pictures under it: the mesh it bends its
// content through (null while it has none).
namespace OrvelGDI {
class CWarpMesh;
}

class IWarpMeshOwner {
public:
    virtual ~IWarpMeshOwner() = default;
    virtual const OrvelGDI::CWarpMesh* GetWarpMesh() const = 0;
};
