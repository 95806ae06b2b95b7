#pragma once
// How artistic text and text along a path pass into each other: the lines
// of artistic text spread over the sub-paths of a path, the runs of one path
// text copied into another or joined into artistic text, and the size a
// preset path takes so that the longest line fits along it.
#include <vector>

class ArtTextObject;
class O2DPolyCurve;
class PathTextObject;
namespace PathTextHelper {
class PathTextStyle;
struct PathTextCurveData;
} // namespace PathTextHelper
namespace Story {
class CStory;
struct CLine;
} // namespace Story

namespace PathTextFitting {

// Line n of the artistic text (lines that show nothing are skipped) goes to
// the run of sub-path n, the lines after the last sub-path all to the last
// run, with their line breaks. False when nothing was placed (no text, or
// the text does not stand in exactly one column).
bool FitTextToCurves(ArtTextObject& art, PathTextObject& path);

// Text of the source into the target, by their kinds: path text runs to the
// runs of the same sub-paths (the last one when the target has fewer; runs
// meeting on one run are joined with line breaks), path text runs joined
// into artistic text, artistic text into every run or into artistic text.
// False when no story was copied.
bool CopyTextRuns(const ArtTextObject& source, ArtTextObject& target);

// The source's text at the target's end, on a line of its own when the
// target has text; or in place of the target's text.
void InsertStory(const Story::CStory& source, Story::CStory& target, bool replace);

// The preset's curves as one path (entries without points left out).
O2DPolyCurve StyleCurve(const PathTextHelper::PathTextStyle& style);
// The fraction of its curve an entry's text may cover: from start to end,
// round the end of the curve when the end comes first.
double CoveredFraction(const PathTextHelper::PathTextCurveData* entry);
// The largest ratio of a line's width to the length its sub-path offers;
// line n on entry min(n, entries - 1), or on the entry given for each line.
// 0 when no line has width.
double LongestLineRatio(const std::vector<const Story::CLine*>& lines, const std::vector<int>& entries,
                        const O2DPolyCurve& curve, const PathTextHelper::PathTextStyle& style);
// The used width of a composed line.
double LineWidth(const Story::CLine& line);

} // namespace PathTextFitting
