#pragma once
// How the document is published as PDF: version or PDF/X level, security,
// fast web view, the first view, slideshow transitions, font subsetting,
// picture sampling per colour kind and the pages to publish. The document
// keeps two: "PublishPDFSettings" (named "PDF Settings") and
// "PublishPDFSlideshowSettings" (named "PDF Slideshow Settings"), each in
// the document's unit. Passwords live only as long as the object: they are
// never written to the document.
#include "document/core/IKeyedRecord.h"
#include "document/core/IPageModelListener.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class KendrelDoc;

// The values, apart from the class machinery, so that copies and
// comparisons take them whole.
struct PublishPDFValues {
    // Compatibility levels: PDF 1.3, 1.4, 1.5 and 1.7, then PDF/X-1 and
    // PDF/X-1a.
    enum Level : int { PDF_13, PDF_14, PDF_15, PDF_17, PDF_X1, PDF_X1A, LEVEL_COUNT };
    // Picture sampling for colour, grey and black-and-white pictures.
    enum ImageKind : int { IMAGE_COLOUR, IMAGE_GREY, IMAGE_MONO, IMAGE_KIND_COUNT };
    struct ImageGroup {
        int32_t sampling = 1;    // 0 keep, 1 down-sample, 2 sub-sample
        int32_t quality = 9;     // compression quality, 0 to 10
        int32_t compression = 1; // 0 none, 1 automatic, 2 JPEG, 3 lossless
        int32_t resolution = 96; // dots per inch the pictures are brought to
        bool operator==(const ImageGroup&) const = default;
    };
    bool operator==(const PublishPDFValues&) const = default;

    std::wstring name;
    int32_t unit = 0;
    bool slideshow = false;
    int32_t level = PDF_14;
    bool userPasswordOn = false;
    bool masterPasswordOn = false;
    std::wstring userPassword;   // in memory only
    std::wstring masterPassword; // in memory only
    bool noPrint = false;
    bool noModify = false;
    bool noCopy = false;
    bool noAnnotations = false;
    bool linearise = false;
    int32_t openMode = 0;
    int32_t defaultTransition = 0;
    float defaultDuration = 0.0f;
    bool subsetFonts = true;
    int32_t subsetLimit = 100; // percent of a font's glyphs above which it is embedded whole
    bool fitPage = false;
    bool fitWidth = false;
    bool askAboutProblems = true;
    bool includeNonPrintingLayers = false;
    bool includeHiddenLayers = false;
    bool openAfterPublishing = true;
    std::array<ImageGroup, IMAGE_KIND_COUNT> images{};
    int32_t lineArtResolution = 96;
    int32_t pictureThreshold = 96; // pictures above it are sampled down
    std::vector<int32_t> pages;    // 1-based page numbers; empty: every page
    std::wstring outputPath;
};

class PublishPDFSettings : public CObject,
                           public virtual IPropHandler,
                           public PublishPDFValues,
                           public IKeyedRecord,
                           public IPageModelListener {
    VT_DECLARE_SERIAL(PublishPDFSettings)

public:
    static constexpr int kSchema = 1;
    static constexpr const wchar_t* kKey = L"PublishPDFSettings";
    static constexpr const wchar_t* kSlideshowKey = L"PublishPDFSlideshowSettings";

    PublishPDFSettings();
    PublishPDFSettings(std::wstring name, int unit, bool slideshow);
    PublishPDFSettings(const PublishPDFSettings& other)
        : IPropHandler(), CObject(), PublishPDFValues(other), IKeyedRecord(), IPageModelListener()
    {
    }
    PublishPDFSettings& operator=(const PublishPDFSettings& other)
    {
        static_cast<PublishPDFValues&>(*this) = other;
        return *this;
    }

    // The document's settings (the slideshow's with `slideshow`); null in a
    // document made without them.
    static PublishPDFSettings* Of(const KendrelDoc& document, bool slideshow = false);

    // The published settings as a new object would hold them; the name, the
    // unit and the slideshow flag stay.
    void ResetToDefaults();
    // A new one takes the name its key gives and the document's unit.
    void OnAttached(KendrelDoc& document, const std::wstring& key, bool made) override;
    // The page list and sampling were chosen for the old pages.
    void OnPageModelChanged(int pageCount) override;

    bool IsPDFX() const { return level == PDF_X1 || level == PDF_X1A; }
    // The writer's version text ("1.4") or PDF/X name ("PDF/X-1a:2001").
    std::wstring GetLevelText() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "PublishPDFSettings"; }
};
