#pragma once
// The settings of one print, preview or export that the paginators read:
// scale, bleed, crop marks, fill and work-and-turn, the multi-page layout
// and the data-merge records. A plain value record with accessors.
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <vector>

namespace OrvelGDI {

class CDocPrintInfoBase {
public:
    // Which paginator: 1 tiled, 2 and 3 several to a sheet, 4 by override.
    int GetPrintOverMode() const { return printOverMode; }
    int GetPrintOverride() const { return printOverride; }
    double GetScale() const { return scale; }
    int32_t GetBleed() const { return bleed; }
    bool GetBleedOn() const { return bleedOn; }
    // The bleed a page placement carries: the bleed when on, else none.
    int32_t GetCurrentBleed() const { return bleedOn ? bleed : 0; }
    bool CropOnAll() const { return cropOnAll; }
    bool CropOnEdge() const { return cropOnEdge; }
    int32_t GetCropExtra() const { return cropExtra; }
    int32_t GetCropSize() const { return cropSize; }
    int32_t GetCropGap() const { return cropGap; }
    bool GetFillPage() const { return fillPage; }
    bool GetWorkAndTurn() const { return workAndTurn; }
    bool GetBestFit() const { return bestFit; }
    void SetBestFit(bool on) { bestFit = on; }
    bool GetAskedBestFit() const { return askedBestFit; }
    void SetAskedBestFit(bool on) { askedBestFit = on; }
    int Get_nUp_NumX() const { return nUpX; }
    int Get_nUp_NumY() const { return nUpY; }
    int Get_InsertedBlanks() const { return insertedBlanks; }
    // Several pages to a sheet: margins and gaps, thumbnails, copies of a page.
    bool GetAutoMargin() const { return autoMargin; }
    int32_t GetMarginLeft() const { return margins.left; }
    int32_t GetMarginTop() const { return margins.top; }
    int32_t GetMarginRight() const { return margins.right; }
    int32_t GetMarginBottom() const { return margins.bottom; }
    int32_t GetGapX() const { return gapX; }
    int32_t GetGapY() const { return gapY; }
    // The settings' own margin around the imposed area.
    CRect GetMargin() const { return margin; }
    int GetNumThumbnails() const { return thumbnails; }
    // 0 copies of a page side by side, 1 repeat the sequence, 2 one page per sheet.
    int GetPrintMulti() const { return printMulti; }
    int Get_MM_Copies() const { return multiCopies; }
    int32_t GetTileOverlap() const { return tileOverlap; }
    bool GetTileToPrintableOnly() const { return tileToPrintableOnly; }
    int GetDbNumEntriesToPrint() const { return static_cast<int>(records.empty() ? 1 : records.size()); }
    // The merge record of a copy; -1 when the print merges none.
    int GetDbRecordID(int copy) const
    {
        return copy >= 0 && copy < static_cast<int>(records.size()) ? records[copy] : -1;
    }

    int printOverMode = 0;
    int printOverride = 0;
    double scale = 1.0;
    int32_t bleed = 9000; // 1/8 inch
    bool bleedOn = false;
    bool cropOnAll = false;
    bool cropOnEdge = false;
    int32_t cropExtra = 18000; // room for the marks beside a page
    int32_t cropSize = 14400;
    int32_t cropGap = 3600;
    bool fillPage = false;
    bool workAndTurn = false;
    bool bestFit = false;
    bool askedBestFit = false;
    int nUpX = 2;
    int nUpY = 2;
    int insertedBlanks = 0;
    bool autoMargin = true;
    CRect margins;
    int32_t gapX = 0;
    int32_t gapY = 0;
    CRect margin;
    int thumbnails = 4;
    int printMulti = 0;
    int multiCopies = 1;
    int32_t tileOverlap = 0;
    bool tileToPrintableOnly = false;
    std::vector<int> records; // merge records to print, none for a plain print
};

} // namespace OrvelGDI
