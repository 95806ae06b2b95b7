#pragma once
// A layer of a spread: page objects are its children. It shares its settings
// (LayerInfo) with its sister layers.
#include "document/LayerInfo.h"
#include "objects/DrawObject.h"

#include <memory>

class Layer : public DrawObject {
    VT_DECLARE_SERIAL(Layer)

public:
    Layer();
    explicit Layer(std::shared_ptr<LayerInfo> info);
    Layer(const Layer& other);

    DrawObject* Duplicate() const override { return new Layer(*this); }
    void CopyFrom(const DrawObject& source) override;
    DrawObject* GetLayer() override { return this; }
    bool IsSpreadOrLayer() const override { return true; }
    int Accept(VisitorObject* visitor) override;

    static constexpr int kSchema = 1;
    // The draw-object part, then the settings as an object: sister layers
    // written to one archive share one record again when read back.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

    const std::shared_ptr<LayerInfo>& GetInfo() const { return m_info; }
    void SetInfo(std::shared_ptr<LayerInfo> info) { m_info = std::move(info); }
    bool IsLocked() const { return m_info && m_info->IsLocked(); }
    // Which master page the layer belongs to (0 on ordinary spreads).
    int GetMasterPageIndex() override { return m_masterPageIndex; }
    void SetMasterPageIndex(int index) { m_masterPageIndex = index; }

private:
    std::shared_ptr<LayerInfo> m_info;
    int m_masterPageIndex = 0;
};
