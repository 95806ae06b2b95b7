#include "app/startup/PictureWorkers.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "render/cache/CExportCache.h"

void InstallDocumentPictureWorkers()
{
    KendrelDoc::SetExportCacheFactory(
        [](KendrelDoc& document, const std::wstring& savedFolder) -> std::unique_ptr<IDocExportCache> {
            // A folder named by a saved document is kept for it.
            return std::make_unique<CExportCache>(&document, savedFolder, true,
                                                  GetAppSettingBool(L"DeleteCacheFiles", false));
        });
    // The sub-sampling worker reports to a view window: the views install
    // its factory with the design services.
}
