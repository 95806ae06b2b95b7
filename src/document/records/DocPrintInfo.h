#pragma once
// The document's print settings: marks, bars, bleed, trapping, image output,
// pages per sheet and crop marks. Those that the user chooses in the print
// dialogs are tied to the application settings: a new object starts from
// the last values chosen, and each change is written back at once, so the
// next document and the next session begin from the same choices. The
// document keeps one as "CurrentDocPrintInfo"; the paginators read it as
// the settings of a print (bleed, best fit, margins, gaps and the rest live
// in that base).
#include "document/core/IPageModelListener.h"
#include "document/print/SheetRenderer.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/print/CDocPrintInfoBase.h"

#include <array>
#include <cstdint>
#include <string>

class KendrelDoc;

class DocPrintInfo : public CObject,
                     public virtual IPropHandler,
                     public IPageModelListener,
                     public OrvelGDI::CDocPrintInfoBase {
    VT_DECLARE_SERIAL(DocPrintInfo)

public:
    static constexpr int kSchema = 0;

    enum BoolSetting : int {
        JOB_INFO,
        COLOUR_BAR,
        SHADE_BAR,
        REG_MARKS,
        REG_MARKS_NEGATIVE,
        OPI_IMAGES,
        SUPPRESS_IMAGES,
        TRAPPING,
        AUTO_MARGINS,
        BLEED_ON,
        BEST_FIT, // read from the settings, never written back
        ALL_AS_BITMAP,
        CLIP_TRANSPARENT,
        BOOL_COUNT
    };
    enum IntSetting : int {
        REG_MARK_STYLE,
        TRAP_GRAPHIC_PERCENT,
        TRAP_GRAPHIC_MAX,
        TRAP_TEXT_VALUE,
        TRAP_TEXT_THRESHOLD,
        BLEED_DISTANCE,
        TRANSPARENT_RES,
        IMAGE_STRIPPING,
        MULTI_STYLE,
        CROP_STYLE,
        INT_COUNT
    };

    // The defaults (those of a new document's print settings), then the
    // user's last choices.
    DocPrintInfo();
    DocPrintInfo(const DocPrintInfo& other)
        : IPropHandler(), CObject(), IPageModelListener(), OrvelGDI::CDocPrintInfoBase()
    {
        *this = other;
    }
    DocPrintInfo& operator=(const DocPrintInfo& other);
    bool operator==(const DocPrintInfo& other) const;

    // The document's settings, or null when it has none yet; Ensure makes them.
    static DocPrintInfo* Of(const KendrelDoc& document);
    static DocPrintInfo& Ensure(KendrelDoc& document);

    // Back to the defaults and the user's last choices.
    void ReInit();
    // A new page model starts from the user's choices again: pages per
    // sheet, gaps and margins of the old model may not fit the new pages.
    void OnPageModelChanged(int pageCount) override;

    bool Get(BoolSetting setting) const;
    int Get(IntSetting setting) const;
    const std::wstring& GetPaperType() const { return m_paperType; }
    // Each writes the value through to the application settings.
    void Set(BoolSetting setting, bool value);
    void Set(IntSetting setting, int value);
    void SetPaperType(const std::wstring& paper);
    // The marks a printed sheet carries besides the crop marks.
    PageMarkOptions GetPageMarks() const;
    // The automatic-margins flag is the one part written back.
    void SetMargins(bool automatic, const CRect& pageMargins);

    // The settings' application keys, as the print dialogs and the
    // application defaults name them.
    static const wchar_t* Key(BoolSetting setting);
    static const wchar_t* Key(IntSetting setting);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "DocPrintInfo"; }

private:
    void ReadAppSettings();
    bool& Slot(BoolSetting setting);
    int32_t& Slot(IntSetting setting);

    // The settings the base does not hold.
    std::array<bool, BOOL_COUNT> m_bools{};
    std::array<int32_t, INT_COUNT> m_ints{};
    std::wstring m_paperType;
};
