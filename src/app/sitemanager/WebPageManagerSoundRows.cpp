#include "app/sitemanager/WebPageManagerSoundRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCFormatString.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceManager.h"
#include "web/export/resources/ResourceOutputPair.h"

#include <algorithm>

void WebPageManagerSoundRows::Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames)
{
    PopulateWith(document, startPages, asFileNames, [&document](Row& row) {
        const WebPageProperties& page = document.GetSpread(row.pageIndex)->GetWebPageProperties();
        const auto* pair = dynamic_cast<const ResourceOutputPair*>(page.GetSound());
        if (!pair || !pair->HasResource())
            return;
        row.include = true;
        row.soundPath = pair->GetResource()->GetFileName();
        row.embed = pair->GetResource()->IsEmbedded();
        row.loop = page.GetSoundLoop();
        row.outputFile = pair->GetOutputFile();
    });
}

bool WebPageManagerSoundRows::IsEnabled(size_t row, int column) const
{
    return column == kInclude || GetRows().at(row).include;
}

void WebPageManagerSoundRows::SetSoundFile(size_t row, const std::filesystem::path& path)
{
    Row& r = GetRows().at(row);
    r.include = !path.empty();
    r.soundPath = path;
    r.Mark(kInclude);
    r.Mark(kFile);
}

bool WebPageManagerSoundRows::SetLoop(size_t row, bool on)
{
    if (!IsEnabled(row, kLoop))
        return false;
    GetRows()[row].loop = on;
    GetRows()[row].Mark(kLoop);
    return true;
}

bool WebPageManagerSoundRows::SetEmbed(size_t row, bool on)
{
    if (!IsEnabled(row, kEmbed))
        return false;
    GetRows()[row].embed = on;
    GetRows()[row].Mark(kEmbed);
    return true;
}

bool WebPageManagerSoundRows::SetExportLocation(size_t row, const WebSiteDirectoryConnection& folder,
                                                const std::wstring& name)
{
    if (!IsEnabled(row, kExport))
        return false;
    Row& r = GetRows()[row];
    static_cast<WebSiteDirectoryConnection&>(r.outputFile).Assign(folder);
    r.outputFile.SetFileName(name);
    r.Mark(kExport);
    return true;
}

void WebPageManagerSoundRows::SetSoundFileOfTicked(const std::filesystem::path& path)
{
    ForTicked([&](size_t row) { SetSoundFile(row, path); });
}

void WebPageManagerSoundRows::SetLoopOfTicked(bool on)
{
    ForTicked([&](size_t row) { SetLoop(row, on); });
}

void WebPageManagerSoundRows::SetEmbedOfTicked(bool on)
{
    ForTicked([&](size_t row) { SetEmbed(row, on); });
}

void WebPageManagerSoundRows::SetExportFolderOfTicked(const WebSiteDirectoryConnection& folder)
{
    ForTicked([&](size_t row) { SetExportLocation(row, folder, GetRows()[row].outputFile.GetFileName()); });
}

std::wstring WebPageManagerSoundRows::SoundText(size_t row) const
{
    const Row& r = GetRows().at(row);
    return r.soundPath.empty() ? std::wstring(L"None") : OCFromPath(r.soundPath);
}

std::wstring WebPageManagerSoundRows::ExportText(size_t row) const
{
    const Row& r = GetRows().at(row);
    if (!r.include)
        return L"None";
    std::wstring title = r.outputFile.GetFileName();
    if (title.empty())
        title = OCFromPath(r.soundPath.filename());
    if (title.empty())
        return L"None";
    std::wstring text = r.outputFile.GetSavedPath() + title;
    std::replace(text.begin(), text.end(), L'/', L'\\');
    return text;
}

int WebPageManagerSoundRows::Apply(KendrelDoc& document, const Questions& questions)
{
    ManagerTransaction transaction(document, kUndoDescription);
    ResourceManager* resources = GetDocumentResources(&document);
    for (Row& row : GetRows()) {
        Spread* spread = row.EditedSpread(document);
        if (!spread) {
            row.modified = 0;
            continue;
        }
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(&document, row.pageIndex));
        if (row.include) {
            // A stored output name keeps the sound file's extension.
            const std::wstring name = row.outputFile.GetFileName();
            const std::filesystem::path wanted = OCToPath(name);
            if (!name.empty() && wanted.extension() != row.soundPath.extension()) {
                const std::wstring renamed = OCFromPath(std::filesystem::path(wanted).replace_extension(row.soundPath.extension()));
                if (!questions.renameOutput || !questions.renameOutput(renamed))
                    return transaction.Count(); // the rows not yet written keep their edits
                row.outputFile.SetFileName(renamed);
            }
            // An empty file was warned of; any other that does not load is told.
            const bool empty = IsZeroLengthFile(row.soundPath, true, questions.resources);
            Kernel::CPtr<OrvelGDI::DocResource> resource;
            if (!empty && resources)
                resource = resources->FindOrCreateResource(row.soundPath, row.embed, RUNTIME_CLASS(FileResource));
            auto* file = dynamic_cast<FileResource*>(resource.get());
            if (file)
                command->SetSound(std::make_unique<ResourceOutputPair>(Kernel::CPtr<FileResource>(file),
                                                                       &row.outputFile),
                                  row.loop);
            else
                command->ClearSound();
            if (!file && !empty && questions.tell)
                questions.tell(OCFormatString(L"Failed to load file %s", OCFromPath(row.soundPath)));
        } else {
            command->ClearSound();
        }
        row.modified = 0;
        const WebPageProperties& page = spread->GetWebPageProperties();
        const IPageSound* held = page.GetSound();
        const bool hadSound = held && held->HasSoundFile();
        // Taking away a sound the page does not have writes nothing.
        if (!row.include && !hadSound)
            continue;
        transaction.Run(std::move(command));
    }
    return transaction.Count();
}

int WebPageManagerSoundRows::Apply(KendrelDoc& document)
{
    return Apply(document, Questions());
}
