#include "document/rss/CRSSChannel.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/rss/RSSRecordIO.h"

#include <utility>

namespace {

const wchar_t* const kChannelTypeNames[] = {L"RSSFeed", L"PodCast", L""};

// Stored by position: the table has no entry for the music category, so
// from value 32 on a name stands for the category after the one it says.
// Reading maps each name back to its position, so every value survives;
// the last one, which the first table left without a name, has its own.
const wchar_t* const kCategoryNames[] = {
    L"Category_NotSet", L"Arts_Design", L"Arts_FashionBeauty", L"Arts_Food", L"Arts_Literature",
    L"Arts_PerformingArts", L"Arts_VisualArts", L"Business_BusinessNews", L"Business_Careers", L"Business_Investing",
    L"Business_ManagementMarketing", L"Business_Shopping", L"Comedy", L"Education_EducationTechnology",
    L"Education_HigherEducation", L"Education_K_12", L"Education_LanguageCourses", L"Education_Training",
    L"GamesHobbies_Automotive", L"GamesHobbies_Aviation", L"GamesHobbies_Hobbies", L"GamesHobbies_OtherGames",
    L"GamesHobbies_VideoGames", L"GovernmentOrganizations_Local", L"GovernmentOrganizations_National",
    L"GovernmentOrganizations_Non_Profit", L"GovernmentOrganizations_Regional", L"Health_AlternativeHealth",
    L"Health_FitnessNutrition", L"Health_Self_Help", L"Health_Sexuality", L"KidsFamily", L"NewsPolitics",
    L"ReligionSpirituality_Buddhism", L"ReligionSpirituality_Christianity", L"ReligionSpirituality_Hinduism",
    L"ReligionSpirituality_Islam", L"ReligionSpirituality_Judaism", L"ReligionSpirituality_Other",
    L"ReligionSpirituality_Spirituality", L"ScienceMedicine_Medicine", L"ScienceMedicine_NaturalSciences",
    L"ScienceMedicine_SocialSciences", L"SocietyCulture_History", L"SocietyCulture_PersonalJournals",
    L"SocietyCulture_Philosophy", L"SocietyCulture_PlacesTravel", L"SportsRecreation_Amateur",
    L"SportsRecreation_CollegeHighSchool", L"SportsRecreation_Outdoor", L"SportsRecreation_Professional",
    L"Technology_Gadgets", L"Technology_TechNews", L"Technology_Podcasting", L"Technology_SoftwareHow_To", L"TVFilm",
    L"TVFilm_Last", L""};

} // namespace

CRSSChannel::CRSSChannel() = default;
CRSSChannel::~CRSSChannel() = default;

CRSSChannel::CRSSChannel(const CRSSChannel& other)
{
    *this = other;
}

CRSSChannel& CRSSChannel::operator=(const CRSSChannel& other)
{
    if (this == &other)
        return *this;
    m_siteLink = RSSRecordIO::CopyLink(other.m_siteLink.get());
    m_imageLink = RSSRecordIO::CopyLink(other.m_imageLink.get());
    m_items.clear();
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<CRSSItem>(*item));
    RSSEntry::operator=(other);
    m_type = other.m_type;
    m_langCode = other.m_langCode;
    m_subCategory = other.m_subCategory;
    m_webmaster = other.m_webmaster;
    m_copyright = other.m_copyright;
    return *this;
}

std::unique_ptr<Hyperlink> CRSSChannel::ExchangeSiteLink(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_siteLink, std::move(link));
}

std::unique_ptr<Hyperlink> CRSSChannel::ExchangeImageLink(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_imageLink, std::move(link));
}

CRSSItem* CRSSChannel::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

CRSSItem* CRSSChannel::AddItem()
{
    m_items.push_back(std::make_unique<CRSSItem>());
    return m_items.back().get();
}

void CRSSChannel::SetType(int32_t type)
{
    m_type = type;
    SetTitle(type == PodCast ? L"New Podcast" : L"New RSS Feed");
}

void CRSSChannel::GetProperties(IClassProperty* bag) const
{
    if (!m_items.empty() || bag->GetSaveDefaults()) {
        IClassProperty* list = bag->AddProperty(L"Items");
        for (const auto& item : m_items)
            item->GetProperties(list->AddProperty(IClassProperty::ITEM_TAG));
    }
    PropWriteEnum(bag, L"Type", m_type, RSSFeed, kChannelTypeNames);
    WriteEntry(bag);
    RSSRecordIO::WriteLink(bag, L"SiteLink", m_siteLink.get());
    RSSRecordIO::WriteLink(bag, L"Image", m_imageLink.get());
    PropWriteString(bag, L"LangCode", m_langCode);
    PropWriteEnum(bag, L"ITunesSubCategory", m_subCategory, 0, kCategoryNames);
    PropWriteString(bag, L"Webmaster", m_webmaster);
    PropWriteString(bag, L"Copyright", m_copyright);
}

void CRSSChannel::SetProperties(IClassProperty* bag)
{
    RSSRecordIO::ReadList<CRSSItem>(bag, L"Items", m_items,
                                    [](CRSSItem& item, IClassProperty* node) { item.SetProperties(node); });
    int value = m_type;
    PropReadEnum(bag, L"Type", value, RSSFeed, kChannelTypeNames);
    m_type = value;
    ReadEntry(bag);
    RSSRecordIO::ReadLink(bag, L"SiteLink", m_siteLink);
    RSSRecordIO::ReadLink(bag, L"Image", m_imageLink);
    PropReadStringOrEmpty(bag, L"LangCode", m_langCode);
    value = m_subCategory;
    PropReadEnum(bag, L"ITunesSubCategory", value, 0, kCategoryNames);
    m_subCategory = value;
    PropReadStringOrEmpty(bag, L"Webmaster", m_webmaster);
    PropReadStringOrEmpty(bag, L"Copyright", m_copyright);
}
