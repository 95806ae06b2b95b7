#include "app/startup/StartupRegistrations.h"

#include "app/startup/ConnectorTargets.h"
#include "app/startup/DocModeChange.h"
#include "app/startup/DocTextDefaults.h"
#include "app/startup/HintObservers.h"
#include "app/startup/HtmlTextFixes.h"
#include "app/startup/LayoutMarksHook.h"
#include "app/startup/PageFieldRelayout.h"
#include "app/startup/PictureWorkers.h"
#include "app/startup/SiteLinkUpdates.h"
#include "app/startup/SiteRecordClasses.h"

#include "app/settings/AppAttributesMgr.h"
#include "app/settings/RegisterSettingsClasses.h"
#include "assets/RegisterAssetClasses.h"
#include "attributes/styles/RegisterStyleAttributeClasses.h"
#include "attributes/tables/RegisterFillTableClasses.h"
#include "commands/KendrelCmdStack.h"
#include "commands/objects/RegisterCommandClasses.h"
#include "commands/objects/WarpApplyCmd.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/ColourManager.h"
#include "document/core/KendrelDoc.h"
#include "document/records/RegisterRecordClasses.h"
#include "document/records/SiteColourDefaults.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/styling/SelectionAttributes.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "filters/KDFilterManager.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/tables/InlineTableMaker.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "platform/common/config/RegisterConfigClasses.h"
#include "platform/geometry/O2DRegisterClasses.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "web/objects/navbars/NavBarRefresher.h"
#include "platform/raster/CFilterParams.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "render/ThumbnailCreator.h"
#include "text/DocumentStoryRoot.h"
#include "text/IndexMarksLoadHook.h"
#include "text/LegacyLinkColourLoadHook.h"
#include "app/startup/TocDefinitionsRecords.h"
#include "text/RegisterTextClasses.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/FileResource.h"
#include "web/visitors/DocumentLoadRepairs.h"
#include "web/visitors/LightBoxLinkFinder.h"
#include "web/visitors/LinkAreaCollector.h"
#include "web/objects/video/RegisterVideoClasses.h"
#include "web/site/datepicker/RegisterDatePickerClasses.h"
#include "web/site/files/RegisterSiteFileClasses.h"
#include "web/site/filetree/InstallWebFileTreeItems.h"
#include "web/site/lightbox/RegisterLightBoxClasses.h"
#include "web/visitors/SelectionVisitors.h"

#include <mutex>

void RegisterAllClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Libraries first, then the program's own classes that hold them.
        RegisterConfigClasses();
        O2DRegisterClasses();
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        CFilterParams::RegisterClasses();
        CLayerEffects::RegisterClasses();
        RegisterTextClasses();
        DocumentStoryRoot::Install();
        LegacyLinkColourLoadHook::Install();
        IndexMarksLoadHook::Install();
        TocDefinitionsRecords::Install();
        RegisterObjectClasses();
        RegisterDecorationClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterTextObjectClasses();
        RegisterTableObjectClasses();
        // Tables in imported rich text become table objects in the text.
        InlineTableMaker::Install();
        RegisterMergeClasses();
        RegisterWebObjectClasses();
        RegisterDocumentClasses();
        // The document's own records: print and PDF settings, site colours.
        RegisterRecordClasses();
        // The site's page tree, which documents store.
        RegisterSiteTreeClasses();
        // Site-wide records the document keeps by key.
        RegisterSiteRecordClasses();
        KendrelDoc::SetLightBoxUseTest(&LightBoxLinkFinder::DocumentUsesLightBox);
        LinkAreaCollector::Install();
        RegisterSettingsClasses();
        RegisterAssetClasses();
        RegisterVideoClasses();
        // The site's file resources and output locations.
        RegisterResourceClasses();
        RegisterSiteFileClasses();
        // How the site's lightboxes and date pickers look.
        RegisterLightBoxClasses();
        RegisterDatePickerClasses();
        // Effect settings records the commands keep.
        RegisterCommandClasses();
        // Object-style attributes holding decorations and layer effects.
        RegisterStyleAttributeClasses();
        RegisterFillTableClasses();
        SetAppSettingsSource(&GetAppAttributesMgr());
        ColourManager::LoadScreenProfileName();
        InstallDocumentResourceTables();
        KendrelDoc::SetUndoStackFactory([](KendrelDoc* document, unsigned levels) {
            return std::make_unique<KendrelCmdStack>(document, levels);
        });
        // Anchor renames and page deletions rewrite the links to them.
        InstallSiteLinkUpdates();
        // Object styles put their warp on through the warp command.
        SelectionAttributes::SetWarpCommand([](const OrvelGDI::CWarpMesh& mesh) {
            return Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&mesh));
        });
        // The site file list's rows rename, move and edit their files.
        InstallWebFileTreeItems();
        // Selections copy and check their objects through the web visitors.
        SelectionVisitors::Install();
        // Connector ends find their objects as the view sees them.
        InstallConnectorTargets();
        // The view's mark switches reach the text layouts.
        InstallLayoutMarks();
        // Text commands that rename styles keep the text defaults' names.
        InstallDocTextDefaults();
        // Page numbers in text follow pages inserted and removed.
        InstallPageFieldRelayout();
        // Text layouts compose for the document's mode.
        InstallDocModeChange();
        InstallDocumentPictureWorkers();
        // Picture files enter documents through the program's filter manager.
        KDFilterManager::GetInstance();
        // Saves keep a preview of the first page for the open dialog.
        KendrelDoc::SetPreviewWriter(&ThumbnailCreator::StoredPreviewJpeg);
        // New sites take their colour scheme from the user's library.
        SiteColourDefaults::Install();
        // Navigation bars on the pages follow changes of the site.
        NavBarRefresher::Install();
        // Styles applied to HTML text keep only what a browser shows.
        InstallHtmlTextFixes();
        // Every load ends with the repairs of what older documents hold.
        DocumentLoadRepairs::Install();
        // Status bars, studio tabs and dialogs hear the documents' hints.
        InstallHintObservers();
    });
}
