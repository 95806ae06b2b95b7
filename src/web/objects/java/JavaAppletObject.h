#pragma once
// A Java applet on the page: its class file (or an archive holding the class
// to start), the further files it needs and its parameters. The page shows a
// placeholder box; publishing copies the files and writes an applet element
// with the parameters. The animated marquee is an applet of the program's own.
#include "objects/DrawObject.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/objects/java/JavaParamPair.h"

#include <memory>
#include <string>
#include <vector>

class JavaAppletObject : public DrawObject {
    VT_DECLARE_SERIAL(JavaAppletObject)

public:
    static constexpr int kSchema = 7;
    static constexpr int32_t kBoxSide = 1000;

    JavaAppletObject();
    JavaAppletObject(const JavaAppletObject& other);
    ~JavaAppletObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<JavaAppletObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    void CopyAppletFrom(const JavaAppletObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    unsigned GetHtmlIdPrefixId() const override { return 3537; }
    const wchar_t* GetPopupMenuName() const override { return L"WebObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "WebObjectEditTool"; }
    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;

    // A web box: none of the drawn-object paints or effects apply.
    bool CanMeshWarp() const override { return false; }
    bool CanHaveEffects() const override { return false; }
    bool CanHaveFill() const override { return false; }
    bool CanHaveTransparency() const { return false; }
    bool CanHaveLine() const override { return false; }
    bool CanSelectLineEdges() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool AllowsBorderPage() const override { return false; }
    bool HasNoColourAttributes() const override { return true; }

    FileResource* GetClassResource() const { return m_classResource.GetResource().get(); }
    void SetClassResource(FileResource* resource) { m_classResource.SetResource(Kernel::CPtr<FileResource>(resource)); }
    ResourceOutputPair& GetClassOutput() { return m_classResource; }
    const std::vector<Kernel::CPtr<FileResource>>& GetJavaResources() const { return m_resources; }
    void AddJavaResource(FileResource* resource);
    void ClearResources() { m_resources.clear(); }
    bool IsArchive() const { return m_isArchive; }
    void SetArchive(bool archive) { m_isArchive = archive; }
    const std::wstring& GetClassName() const { return m_className; }
    void SetClassName(std::wstring name) { m_className = std::move(name); }

    const std::vector<std::unique_ptr<JavaParamPair>>& GetParams() const { return m_params; }
    void AddParam(const std::wstring& name, const std::wstring& value);
    void ClearParams() { m_params.clear(); }

    void InitialiseInRect(const CRect& rect);
    void RecalcBounds() override;
    void ApplyScale(const O2DLtScale& scale) override;
    int Render(OrvelGDI::CRenderContext& rc) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

protected:
    CRect GetScaledBox() const;

private:
    ResourceOutputPair m_classResource;
    std::vector<Kernel::CPtr<FileResource>> m_resources;
    std::vector<std::unique_ptr<JavaParamPair>> m_params;
    bool m_isArchive = false;
    std::wstring m_className;
};
