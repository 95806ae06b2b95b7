#include "commands/text/PathTextFitting.h"

#include "document/records/PathTextStyles.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DCurveMetrics.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLine.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <cmath>

namespace PathTextFitting {

namespace {

constexpr double kTiny = 1e-6;

// The composed lines of the object's one column that show something.
bool ShownLines(ArtTextObject& art, std::vector<const Story::CLine*>& lines)
{
    if (art.GetColumnCount() != 1 || !art.GetStory(0))
        return false;
    if (!art.IsComposed())
        art.ComposeText();
    const Story::CColumn* column = art.GetColumn(0);
    if (!column)
        return false;
    for (const Story::CLine& line : column->GetLines())
        if (!line.runs.empty())
            lines.push_back(&line);
    return true;
}

int SubPathCount(const PathTextObject& path)
{
    if (const O2DPolyCurve* curve = path.GetPath())
        return static_cast<int>(curve->GetSize());
    return static_cast<int>(path.GetCurves().size());
}

} // namespace

double LineWidth(const Story::CLine& line)
{
    if (line.charLeft.empty())
        return 0;
    double left = line.charLeft.front(), right = line.charRight.front();
    for (size_t i = 0; i < line.charLeft.size(); ++i) {
        left = std::min(left, line.charLeft[i]);
        right = std::max(right, line.charRight[i]);
    }
    return right - left;
}

bool FitTextToCurves(ArtTextObject& art, PathTextObject& path)
{
    std::vector<const Story::CLine*> lines;
    if (!ShownLines(art, lines) || lines.empty())
        return false;
    const Story::CStory& story = *art.GetStory(0);
    const int count = SubPathCount(path);
    if (count < 1)
        return false;
    bool placed = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        PathTextCurve* run = path.GetOrCreateCurve(std::min(static_cast<int>(n), count - 1));
        Story::CStory* into = run ? run->GetStory() : nullptr;
        if (!into)
            continue;
        const Story::CLine& line = *lines[n];
        size_t end = line.end;
        // A line of a run of its own, or the last line, leaves its break
        // behind; lines sharing the last run keep theirs between them.
        const bool own = static_cast<int>(n) + 1 < count || n + 1 == lines.size();
        if (own && line.endsWithMark && end > line.start)
            --end;
        if (into->Insert(into->GetLength(), story.Copy(line.start, end)))
            placed = true;
    }
    return placed;
}

void InsertStory(const Story::CStory& source, Story::CStory& target, bool replace)
{
    if (replace)
        target.DeleteText(0, target.GetLength());
    else if (target.GetLength() > 0)
        target.InsertText(target.GetLength(), std::wstring(1, Story::CStory::kParagraphEnd));
    target.Insert(target.GetLength(), source.Copy(0, source.GetLength()));
}

bool CopyTextRuns(const ArtTextObject& source, ArtTextObject& target)
{
    const auto* fromPath = dynamic_cast<const PathTextObject*>(&source);
    auto* toPath = dynamic_cast<PathTextObject*>(&target);
    bool copied = false;
    if (fromPath && toPath) {
        const int count = SubPathCount(*toPath);
        for (const auto& run : fromPath->GetCurves()) {
            if (!run->GetStory() || count < 1)
                continue;
            const int index = std::min(std::max(run->GetCurveIndex(), 0), count - 1);
            const bool made = !toPath->FindCurve(index);
            PathTextCurve* into = toPath->GetOrCreateCurve(index);
            if (!into || !into->GetStory())
                continue;
            InsertStory(*run->GetStory(), *into->GetStory(), made);
            copied = true;
        }
    } else if (fromPath) {
        Story::CStory* into = target.GetStory(0);
        for (const auto& run : fromPath->GetCurves())
            if (into && run->GetStory()) {
                InsertStory(*run->GetStory(), *into, false);
                copied = true;
            }
    } else if (const Story::CStory* story = source.GetStory(0)) {
        if (toPath) {
            for (const auto& run : toPath->GetCurves())
                if (run->GetStory()) {
                    InsertStory(*story, *run->GetStory(), true);
                    copied = true;
                }
        } else if (Story::CStory* into = target.GetStory(0)) {
            InsertStory(*story, *into, true);
            copied = true;
        }
    }
    return copied;
}

O2DPolyCurve StyleCurve(const PathTextHelper::PathTextStyle& style)
{
    O2DPolyCurve curve;
    for (int i = 0; i < style.GetCount(); ++i)
        if (const PathTextHelper::PathTextCurveData* entry = style.GetCurveData(i); entry && !entry->curve.IsEmpty())
            curve.Add(entry->curve);
    return curve;
}

double CoveredFraction(const PathTextHelper::PathTextCurveData* entry)
{
    const double start = entry ? entry->start : 0;
    const double end = entry ? entry->end : 1;
    return std::clamp(start < end ? end - start : end + 1 - start, 0.0, 1.0);
}

double LongestLineRatio(const std::vector<const Story::CLine*>& lines, const std::vector<int>& entries,
                        const O2DPolyCurve& curve, const PathTextHelper::PathTextStyle& style)
{
    const int last = std::min(style.GetCount(), static_cast<int>(curve.GetSize())) - 1;
    if (last < 0)
        return 0;
    double ratio = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const int wanted = n < entries.size() ? entries[n] : static_cast<int>(n);
        const int j = std::clamp(wanted, 0, last);
        O2DCurveMetrics metrics;
        metrics.Set(curve.GetAt(static_cast<size_t>(j)));
        const double available = metrics.GetLength() * CoveredFraction(style.GetCurveData(j));
        const double width = LineWidth(*lines[n]);
        if (width != 0 && std::fabs(available) > kTiny)
            ratio = std::max(ratio, width / available);
    }
    return ratio;
}

} // namespace PathTextFitting
