#pragma once
// A document's print settings as a new document starts with them: marks,
// trapping, bleed, image handling, pages per sheet and crop marks. Widths and
// distances are in document units (72000 per inch).

#include <cstdint>
#include <string>

namespace OrvelUiGdi {

class CDocPrintInfo {
public:
    // Pages per sheet.
    enum PI_PrintMultiStyles : int { PrintMultiNone = 0, PrintMultiTile = 1, PrintMultiThumbnails = 2, PrintMultiNUp = 3 };
    // Crop marks.
    enum PI_CropStyle : int { CropNone = 0, CropNormal = 1, CropJapanese = 2 };
    // Output of images: as they are, stripped of colour, or masked.
    enum OutputImage : int { ImageNormal = 0, ImageStripped = 1, ImageMasked = 2 };

    bool GetJobInformation() const { return m_jobInformation; }
    bool GetColourBar() const { return m_colourBar; }
    bool GetShadeBar() const { return m_shadeBar; }
    bool GetRegMarks() const { return m_regMarks; }
    bool GetRegMarksNeg() const { return m_regMarksNeg; }
    int GetRegMarkStyle() const { return m_regMarkStyle; }
    bool GetOPIImages() const { return m_opiImages; }
    bool GetSuppressImages() const { return m_suppressImages; }
    bool GetTrappingOn() const { return m_trappingOn; }
    bool GetAutoMargins() const { return m_autoMargins; }
    // Percent of the lighter colour's width that a graphic trap spreads.
    double GetGraphicTrapPercentage() const { return m_graphicTrapPercentage; }
    int32_t GetGraphicTrapMax() const { return m_graphicTrapMax; }
    int32_t GetTextTrapValue() const { return m_textTrapValue; }
    // Text at or above this size in points is trapped.
    int32_t GetTextThreshold() const { return m_textThreshold; }
    const std::wstring& GetPaperType() const { return m_paperType; }
    int32_t GetBleed() const { return m_bleed; }
    bool GetBleedOn() const { return m_bleedOn; }
    bool GetBestFit() const { return m_bestFit; }
    bool GetAllAsBitmap() const { return m_allAsBitmap; }
    // Dots per inch at which transparency is rasterised.
    int32_t GetTransparentRes() const { return m_transparentRes; }
    bool GetPolyClipTrans() const { return m_polyClipTrans; }
    OutputImage GetOutputImage() const { return m_outputImage; }
    PI_PrintMultiStyles GetPrintMulti() const { return m_printMulti; }
    PI_CropStyle GetCrop() const { return m_crop; }

private:
    bool m_jobInformation = false;
    bool m_colourBar = false;
    bool m_shadeBar = false;
    bool m_regMarks = false;
    bool m_regMarksNeg = false;
    int m_regMarkStyle = 0;
    bool m_opiImages = false;
    bool m_suppressImages = false;
    bool m_trappingOn = false;
    bool m_autoMargins = true;
    double m_graphicTrapPercentage = 50.0;
    int32_t m_graphicTrapMax = 720;  // 0.01 inch
    int32_t m_textTrapValue = 360;   // 0.005 inch
    int32_t m_textThreshold = 24;
    std::wstring m_paperType = L"Film";
    int32_t m_bleed = 9000;          // 1/8 inch
    bool m_bleedOn = false;
    bool m_bestFit = false;
    bool m_allAsBitmap = false;
    int32_t m_transparentRes = 300;
    bool m_polyClipTrans = false;
    OutputImage m_outputImage = ImageNormal;
    PI_PrintMultiStyles m_printMulti = PrintMultiNone;
    PI_CropStyle m_crop = CropNone;
};

} // namespace OrvelUiGdi
