#include "document/core/MergeTokens.h"

#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

TEST(MergeTokens, ShownAndStoredFormsConvertBothWays)
{
    struct Case {
        std::wstring shown;
        std::wstring stored;
    };
    const Case cases[] = {
        {L"<a href=\"%home%\">", L"<a href=\"%\u00A3$HTMLID_HOME_TOKEN%\">"},
        {L"%homename% %hometitle%", L"%\u00A3$HTMLID_HOMENAME_TOKEN% %\u00A3$HTMLID_HOMETITLE_TOKEN%"},
        {L"src=\"%file2%\"", L"src=\"%\u00A3$HTMLID_FILEPARAM_FORMAT2%\""},
        {L"%scheme12%;%images%", L"%\u00A3$HTMLID_SCHEME12_TOKEN%;%\u00A3$HTMLID_IMAGESRELPATH_TOKEN%"},
        {L"%homeaddress3% %companyweb%", L"%\u00A3$HTMLID_HOME_ADDRESS3% %\u00A3$HTMLID_WORK_URL%"},
        {L"%custom6%%sliderpanelname%", L"%\u00A3$HTMLID_CUSTOM6%%\u00A3$HTMLID_SLIDER_PANEL_NAME%"},
        {L"page <<_PageIndex>>", L"page {MM:\u00A3\u00A3_PageIndex}"},
        {L"50% off, %unknown%", L"50% off, %unknown%"},
        {L"plain text", L"plain text"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        std::wstring text = c.shown;
        EncodeMergeTokens(text);
        EXPECT_EQ(text, c.stored);
        DecodeMergeTokens(text);
        EXPECT_EQ(text, c.shown);
    }
}

TEST(MergeTokens, HtmlStringPropertiesStoreTheStoredForm)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Node");
    WriteHtmlStringProperty(node, L"Value", L"%object%");
    WriteHtmlStringProperty(node, L"Empty", L"");
    EXPECT_EQ(node->GetAttributeStr(L"Value"), L"%\u00A3$HTMLID_OBJECT_TOKEN%");
    EXPECT_FALSE(node->HasAttribute(L"Empty"));

    std::wstring text = L"kept";
    EXPECT_TRUE(ReadHtmlStringProperty(node, L"Value", text));
    EXPECT_EQ(text, L"%object%");
    text = L"kept";
    EXPECT_FALSE(ReadHtmlStringProperty(node, L"Missing", text));
    EXPECT_EQ(text, L"kept");
    session->SetLoadDefaults(true);
    EXPECT_FALSE(ReadHtmlStringProperty(node, L"Missing", text));
    EXPECT_EQ(text, L"");
}
