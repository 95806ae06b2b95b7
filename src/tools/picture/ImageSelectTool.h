#pragma once
// The edit tool of pictures: the selection tool's behaviour plus the
// picture commands (brightness and contrast steps, automatic levels,
// red-eye removal, position image) and Replace Picture on a click on an
// empty photo placeholder.
#include "tools/select/SelectTool.h"

class BitmapObject;
class CCmdUI;

class ImageSelectTool : public SelectTool {
    VT_DECLARE_DYNCREATE(ImageSelectTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kHitEmptyFrame = 33;
    enum : uint32_t {
        kCmdDecreaseBrightness = 40776,
        kCmdIncreaseBrightness = 40777,
        kCmdDecreaseContrast = 40780,
        kCmdIncreaseContrast = 40781,
        kCmdAutoLevels = 40782,
        kCmdAutoContrast = 40779,
        kCmdRemoveRedEye = 41443,
        kCmdPositionImage = 40691,
        kCmdReplacePicture = 41149,
        kCmdTransparentColour = 40785,
    };

    bool SelectEditTool(bool deactivateOld, bool init) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    void Activate() override;
    void AddContextBarControls() override;
    void AddContextBarExtras() override;
    bool CountsAsPointerTool() const override { return m_positioning == 0; }
    bool SelectsOnClick() const override { return m_positioning == 0; }

    bool IsPositioning() const { return m_positioning != 0; }

    void OnBrightnessContrast(uint32_t id);
    void OnUpdateBrightnessContrast(CCmdUI* ui);
    void OnAutoLevels();
    void OnUpdateBitmapCommand(CCmdUI* ui);
    void OnRemoveRedEye();
    void OnUpdateRemoveRedEye(CCmdUI* ui);
    void OnTransparentColour();
    void OnUpdateTransparentColour(CCmdUI* ui);
    void OnPositionImage();
    void OnUpdatePositionImage(CCmdUI* ui);

private:
    BitmapObject* GetBitmap() const;
    bool IsPositionableFrame() const;

    int m_positioning = 0;
    DrawObject* m_lastObject = nullptr; // compared only
};
