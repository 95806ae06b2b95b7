#include "cmdtargets/ObjectEditHelper.h"

#include "cmdtargets/ICommandPrompt.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ReplaceObject.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "filters/KDFilterManager.h"
#include "objects/DrawObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "view/BaseCmdTarget.h"

#include <cmath>
#include <initializer_list>

namespace {

ObjectEditHelper::Options g_options;

struct EditRow {
    std::initializer_list<const char*> classes;
    uint32_t id;
};

// First match wins: subclasses come before their bases.
const EditRow kRows[] = {
    {{"PictureObject"}, 41149},
    {{"AnimatedMarqueeObject"}, 40802},
    {{"LmRolloverObject"}, 40816},
    {{"HTMLFragmentObject"}, 40411},
    {{"SoundObject"}, 40875},
    {{"FlashPhotoGalleryObject", "FlashSlideGalleryObject", "PhotoGalleryObject"}, 40435},
    {{"VideoObject"}, 40898},
    {{"YoutubeObject"}, 40905},
    {{"SocialNetworkingButton"}, 41691},
    {{"SocialNetworkingButtonStrip"}, 41719},
    {{"GooglePlusOneButtonObject"}, 41729},
    {{"FacebookActivityFeedObject", "FacebookLikeFeedObject", "FacebookRecommendationsObject",
      "FacebookLikeButtonObject"},
     41725},
    {{"TwitterProfileFeedObject", "TwitterSearchFeedObject", "TwitterFavesFeedObject", "TwitterListFeedObject",
      "TwitterTweetButtonObject", "TwitterFollowButtonObject"},
     41727},
    {{"GoogleMapsObject"}, 40828},
    {{"GoogleAdsenseObject"}, 40826},
    {{"AnimatedGIFObject"}, 40800},
    {{"JavaAppletObject"}, 40842},
    {{"RolloverObject"}, 40870},
    {{"ThreeDObject"}, 40669},
    {{"IRSSObject"}, 40442},
};

// After the rows above, in this order.
const EditRow kLaterRows[] = {
    {{"SiteSearchObject"}, 40450},
    {{"SiteSearchQueryObject"}, 40449},
    {{"IFrameObject"}, 40832},
    {{"PopupRolloverObject"}, 40866},
    {{"ThemeGraphicObject"}, 40462},
    {{"SiteMapNavBarObject"}, 40451},
    {{"NavBarObject"}, 40422},
    {{"RSSFeedObject"}, 40443},
};

const EditRow kFormRows[] = {
    {{"WebFormEditObject"}, 41573},
    {{"WebFormDateObject"}, 41740},
    {{"WebFormButtonObject"}, 41569},
    {{"WebFormCaptchaObject"}, 41570},
    {{"WebFormTextAreaObject"}, 41577},
    {{"WebFormCheckboxObject"}, 41571},
    {{"WebFormRadioObject"}, 41576},
    {{"WebFormFileObject"}, 41574},
    {{"WebFormComboboxObject"}, 41572},
    {{"ButtonObject"}, 40470},
    {{"SeparatorObject"}, 40473},
    {{"WebPanelObject"}, 40472},
    {{"WebSliderObject"}, 41619},
    {{"WebSliderPanelObject"}, 41623},
};

bool IsOf(const DrawObject* object, std::initializer_list<const char*> classes)
{
    for (const char* name : classes)
        if (BaseCmdTarget::IsObjectOfClass(object, name))
            return true;
    return false;
}

template <size_t N>
uint32_t Match(const DrawObject* object, const EditRow (&rows)[N], bool& found)
{
    for (const EditRow& row : rows)
        if (IsOf(object, row.classes)) {
            found = true;
            return row.id;
        }
    return 0;
}

// Half up, as a size in document units is rounded everywhere.
int32_t RoundHalfUp(double v)
{
    return static_cast<int32_t>(std::floor(v + 0.5));
}

} // namespace

void ObjectEditHelper::SetOptions(const Options& options)
{
    g_options = options;
}

const ObjectEditHelper::Options& ObjectEditHelper::GetOptions()
{
    return g_options;
}

uint32_t ObjectEditHelper::GetEditCommandId(const DrawObject* object)
{
    if (!object)
        return 0;
    bool found = false;
    uint32_t id = Match(object, kRows, found);
    if (found)
        return id;
    if (IsOf(object, {"IWebServiceObject"}))
        return g_options.smartObjects ? 40468 : 0;
    id = Match(object, kLaterRows, found);
    if (found)
        return id;
    if (IsOf(object, {"WebFormObject"})) {
        // An e-commerce form with its own e-commerce flag clear has its own editor.
        const bool shopForm = IsOf(object, {"ECommFormObject"}) && g_options.eCommerce;
        return shopForm ? 40348 : 41575;
    }
    if (IsOf(object, {"ECommMergeForm"}))
        return g_options.eCommerce ? 40349 : 0;
    id = Match(object, kFormRows, found);
    if (found)
        return id;
    if (g_options.wizardMode && IsOf(object, {"BackgroundAssetObject"}))
        return 41644;
    return 0;
}

bool ObjectEditHelper::EditObject(ICmdTargetView* view, DrawObject* object, DrawObject** replacement)
{
    if (replacement)
        *replacement = object;
    const bool picture = IsOf(object, {"PictureObject"}) && !IsOf(object, {"PictureFieldObject"});
    if (picture || IsOf(object, {"AnimatedGIFObject"}))
        return ReplacePicture(view, object, replacement);
    return false;
}

bool ObjectEditHelper::IsEmptyFile(const std::filesystem::path& file)
{
    // A file that is not there is no empty file: the import says it failed.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    return !ec && size == 0;
}

DrawObject* ObjectEditHelper::PickPicture(DrawObject* object)
{
    // A merge picture takes its picture from the merge data.
    if (!m_document || !object || IsOf(object, {"PictureFieldObject"}))
        return nullptr;
    ICommandPrompt::PictureChoice choice;
    if (!CommandPrompt().ChoosePictures(false, choice) || choice.files.empty())
        return nullptr;
    const std::filesystem::path& file = choice.files.front();
    if (IsEmptyFile(file)) {
        DocumentPrompt().ShowMessage(L"File '" + file.wstring() + L"' is an empty file.",
                                     IDocumentPrompt::Icon::Warning);
        return nullptr;
    }
    // The manager reuses a picture the document holds and tells why a file failed.
    Kernel::CPtr<OrvelGDI::DocResource> resource =
        KDFilterManager::GetInstance()->ImportPictureFile(m_document, file, choice.embed);
    if (!resource)
        return nullptr;
    DrawObject* replaced = object->ReplaceWithResource(resource.get());
    if (!replaced)
        DocumentPrompt().ShowMessage(L"The image from file '" + file.wstring() +
                                         L"' could not be placed in the picture frame.\nCheck that the file "
                                         L"exists and is in a suitable format.",
                                     IDocumentPrompt::Icon::Warning);
    return replaced;
}

bool ObjectEditHelper::ReplacePicture(ICmdTargetView* view, DrawObject* object, DrawObject** replacement)
{
    if (replacement)
        *replacement = object;
    DrawObject* picked = PickPicture(object);
    if (!picked)
        return false;
    CmdTransaction transaction;
    transaction.Open(m_document, L"Replace Picture");
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ReplaceObject(m_document, object, picked)));
    transaction.Close();
    if (view)
        view->SelectObject(picked, 0);
    if (replacement)
        *replacement = picked;
    return true;
}

void ObjectEditHelper::FitSizeInObject(DrawObject* object, CSize& size)
{
    if (!object || size.cx <= 0 || size.cy <= 0)
        return;
    const CRect frame = object->GetBBox(true);
    if (frame.IsRectEmpty())
        return;
    if (size.cx > frame.Width()) {
        size.cy = RoundHalfUp(double(size.cy) * frame.Width() / size.cx);
        size.cx = frame.Width();
    }
    if (size.cy > frame.Height()) {
        size.cx = RoundHalfUp(double(size.cx) * frame.Height() / size.cy);
        size.cy = frame.Height();
    }
}
