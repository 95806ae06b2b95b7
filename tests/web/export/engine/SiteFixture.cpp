#include "SiteFixture.h"

#include "attributes/Hyperlink.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "web/export/engine/RegisterExportClasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace OrvelGDI;

namespace {

// A small picture in one colour.
Kernel::CPtr<BitmapResource> Picture(uint8_t red, uint8_t green, uint8_t blue)
{
    CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(8, 6, 24, CLtBitmap::kOrderRGB));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = bitmap.GetRow(y) + 3 * x;
            p[0] = red;
            p[1] = green;
            p[2] = blue;
        }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

} // namespace

SiteFixture::SiteFixture()
{
    RegisterExportClasses();
    for (int i = 0; i < 3; ++i) {
        auto* spread = new Spread;
        doc.InsertSpread(spread);
        spread->InsertPage(nullptr, nullptr);
        spread->LayoutPages(600000, 450000, false); // 800 x 600 pixels
        pages.push_back(spread);

        auto* picture = new BitmapObject(Picture(static_cast<uint8_t>(80 * i), 120, 200).get());
        picture->InitialiseInRect(CRect(0, 0, 60000, 45000));
        picture->Transform(O2DLtTranslate(75000, 75000));
        picture->SetObjectName(L"Picture " + std::to_wstring(i + 1));
        Hyperlink next;
        next.SetPage((i + 1) % 3);
        picture->SetHyperlink(&next);
        spread->AppendChild(picture);
        linkedPictures.push_back(picture);

        auto* turned = new BitmapObject(Picture(200, 40, 40).get());
        turned->InitialiseInRect(CRect(0, 0, 75000, 75000));
        turned->Transform(O2DLtTranslate(300000, 150000));
        turned->Transform(O2DLtRotate(0.5, O2DDblPoint{337500, 187500}));
        spread->AppendChild(turned);

        // A clickable area back to the previous page.
        auto* spot = new HotSpot;
        spot->InitialiseInRect(CRect(450000, 300000, 525000, 375000));
        Hyperlink back;
        back.SetPage((i + 2) % 3);
        spot->SetHyperlink(&back);
        spot->SetObjectName(L"Back");
        spread->AppendChild(spot);
    }
    settings.siteTitle = L"Fixture site";
    settings.baseUrl = L"https://example.org/site/";
    settings.pages = {{L"", L"", L"Home", L"The first page", true}, {L"", L"", L"Second", L"", true, 3, 8},
                      {L"", L"", L"Third", L"", false}};
}

std::set<std::wstring> FilesBelow(const std::filesystem::path& folder)
{
    std::set<std::wstring> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(std::filesystem::relative(entry.path(), folder).generic_wstring());
    }
    return files;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RunHtmlChecker(const std::vector<std::filesystem::path>& files)
{
    std::string jar;
    for (const char* root : {"/usr/lib/node_modules", "/usr/local/lib/node_modules"}) {
        const std::filesystem::path candidate = std::filesystem::path(root) / "vnu-jar/build/dist/vnu.jar";
        if (std::filesystem::exists(candidate))
            jar = candidate.string();
    }
    if (jar.empty())
        return "the Nu HTML checker (npm vnu-jar) is not installed";
    std::string command = "java -jar '" + jar + "' --errors-only --format text";
    for (const auto& file : files)
        command += " '" + file.string() + "'";
    command += " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            output.append(buffer, got);
        // The checker answers non-zero when a page has errors.
        const int status = pclose(pipe);
        if (status == 0)
            output.clear();
        else if (output.empty())
            output = "the checker failed to run";
    }
    return output;
}

bool DrawPageToPng(Spread& page, const std::filesystem::path& png)
{
    OrvelGDI::CAlphaBitmapRC rc(800, 600);
    rc.Clear(0xFFFFFFFF);
    rc.SetViewTransform(O2DLtGeneral(1.0 / 750, 0, 0, 0, 1.0 / 750, 0));
    rc.SetDrawMode(2);
    page.Render(rc);
    return rc.WritePNG(png);
}
