#pragma once
// An object style: a named, reusable set of attribute values (ObStyleAtt)
// with flags saying which of them the style applies. A style is identified by
// a generated id, not by its label, so it can be renamed and matched across
// documents. Styles are shared by counted reference: style sheets, the
// objects that use a style, and dialogs hold them.
//
// An object read from a file holds a placeholder: a new style given the
// stored id with SetStyleItemId, which the document later replaces by the
// style of that id from its style sheet.

#include "attributes/ObStyleAtt.h"
#include "attributes/ObStyleAttBools.h"
#include "platform/classlib/CObject.h"
#include "platform/common/OCCryptoID.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace OrvelGDI {
class CLtBitmap;
}

class ObStyle : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ObStyle)

public:
    // Attribute ids.
    enum AttId : uint32_t {
        kObjectFill = 1, kObjectTransparency = 2, kLineFill = 3, kLineTransparency = 4, kBorder = 5, kWarp = 6,
        kDecoration = 7, kPolyFillMode = 8, kLineStyle = 50, kTextCharacters = 101, kTextParagraphs = 200,
        kFilterEffects = 400, kThreeD = 900,
    };
    // How previews are drawn: the caller's kind, artistic text "A" or
    // "ABCDE", or always a rectangle shape.
    enum PreviewStyle : uint32_t { kPreviewAsAsked, kPreviewTextA, kPreviewTextABCDE, kPreviewShape };
    // Version of the archive record this program writes; records of
    // versions 3 to 6 are read.
    static constexpr int kSchema = 5;

    // An empty style with a new id.
    ObStyle();
    // A copy with the source's id and a copy of each attribute.
    ObStyle(const ObStyle& other);
    ObStyle& operator=(const ObStyle& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ObStyle() override;

    virtual void CopyFrom(const ObStyle& other);
    // Deletes the attributes, then Reset.
    virtual void Clear();
    // Empties the style and gives it a new id (the attributes are dropped
    // from the list without being deleted: callers use Clear).
    virtual void Reset();

    const OCCryptoID& GetStyleItemId() const { return m_id; }
    void SetStyleItemId(const OCCryptoID& id) { m_id = id; }
    const std::wstring& GetLabel() const { return m_label; }
    void SetLabel(std::wstring label) { m_label = std::move(label); }
    bool IsEdited() const { return m_edited; }
    void SetEdited(bool on) { m_edited = on; }
    bool IsUsed() const { return m_used; }
    void SetUsed(bool on) { m_used = on; }
    bool IsTemp() const { return m_temp; }
    void SetTemp(bool on) { m_temp = on; }
    int32_t GetDepth() const { return m_depth; }
    void SetDepth(int32_t depth) { m_depth = depth; }
    uint32_t GetPreviewStyle() const { return m_previewStyle; }
    void SetPreviewStyle(uint32_t style) { m_previewStyle = style; }

    // Attributes. The style owns them; entries may be null and every walk skips them.
    const std::vector<std::unique_ptr<ObStyleAtt>>& GetAtts() const { return m_atts; }
    const ObStyleAttBools& GetAttBools() const { return m_attBools; }
    ObStyleAttBools& GetAttBools() { return m_attBools; }
    // Takes ownership and sets Edited; null is ignored.
    void AddAtt(std::unique_ptr<ObStyleAtt> att);
    // Replaces an attribute of the same id (or adds it); with `flag` the id
    // is also added to the flags. Null is ignored.
    void SetAtt(std::unique_ptr<ObStyleAtt> att, bool flag);
    // Position of the first attribute of that id.
    bool FindAtt(uint32_t id, size_t& position) const;
    bool HasAtt(uint32_t id) const;
    ObStyleAtt* GetAtt(uint32_t id) const;
    // True when the flags and the ids share at least one id.
    bool SharesAttBools(const std::vector<uint32_t>& ids) const;
    // Same object; or the same number of attributes and flags, and for each
    // attribute the same flagging in both and an equal attribute of that id
    // in the other.
    bool IsSameAs(const ObStyle& other) const;

    // Previews already drawn, by preview kind (-1 for artistic text). Copies
    // of a style share the bitmaps; Reset keeps them.
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetCachedPreview(int32_t kind) const;
    // The preview of the lowest kind, or none.
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetFirstPreview() const;
    // Keeps a drawn preview under its kind, replacing one of another size.
    void SetCachedPreview(int32_t kind, Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap);
    void ClearPreviews();
    size_t GetPreviewCount() const { return m_previews.size(); }
    // The smallest pixel rectangle holding every pixel of a 32-bit bitmap
    // whose mean colour channel (rounded) is below 245; empty when there is
    // none or the bitmap is not 32-bit.
    static CRect GetInkBounds(const OrvelGDI::CLtBitmap* bitmap);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyle"; }

private:
    void DeleteAtts();
    void WritePreviews(IClassProperty* bag) const;
    void ReadPreviews(IClassProperty* bag);

    std::vector<std::unique_ptr<ObStyleAtt>> m_atts;
    ObStyleAttBools m_attBools;
    std::wstring m_label;
    OCCryptoID m_id;
    bool m_edited = false;
    bool m_used = false;
    bool m_temp = false;
    int32_t m_depth = -1;
    uint32_t m_previewStyle = kPreviewAsAsked;
    std::map<int32_t, Kernel::CPtr<OrvelGDI::CLtBitmap>> m_previews;
};
