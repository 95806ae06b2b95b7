#pragma once
// A named, ready-made set of layer effects with a preview picture, and the
// table of them that a preset file holds. Presets become object styles with
// a filter-effect attribute when they are imported.
#include "platform/classlib/CObject.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CLayerEffects;

class CInstantEffect : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CInstantEffect)

public:
    static constexpr int kSchema = 1;

    CInstantEffect();
    ~CInstantEffect() override;

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    const CLayerEffects* GetEffects() const { return m_effects.get(); }
    void SetEffects(const CLayerEffects* effects);
    const Kernel::CPtr<OrvelGDI::CLtBitmap>& GetPreview() const { return m_preview; }
    void SetPreview(Kernel::CPtr<OrvelGDI::CLtBitmap> preview) { m_preview = std::move(preview); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CInstantEffect"; }

private:
    std::wstring m_name;
    std::unique_ptr<CLayerEffects> m_effects;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_preview;
};

class CInstantEffectsTable : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CInstantEffectsTable)

public:
    CInstantEffectsTable();
    ~CInstantEffectsTable() override;

    const std::vector<std::unique_ptr<CInstantEffect>>& GetEffects() const { return m_effects; }
    void Add(std::unique_ptr<CInstantEffect> effect);

    // A preset file: a package whose "document" fork holds the table, or an
    // older file of the table's archive record; false for a missing, empty or
    // unreadable file. Items of a package that cannot be read are skipped
    // (the answer is then false too).
    bool LoadFromFile(const std::filesystem::path& file);
    bool SaveToFile(const std::filesystem::path& file) const;

    void Serialize(CArchive& ar) override;
    // "InstantEffects": one item per preset.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CInstantEffectsTable"; }

private:
    bool LoadLegacyFile(const std::filesystem::path& file);

    std::vector<std::unique_ptr<CInstantEffect>> m_effects;
};
