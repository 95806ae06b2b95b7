#pragma once
// The lightbox's own pictures: eight border pieces for each of the nine
// border styles and the buttons in three colours, with the file names the
// published site gives them; installed picture files where the program has
// them, drawn by the program otherwise.
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/kernel/CRefCount.h"

#include <filesystem>
#include <string>

namespace LightBoxPictures {

constexpr int kBorderPieces = 8;  // N, NE, NW, S, SE, SW, E, W
constexpr int kButtons = 10;      // next, prev and close (each with its hover look), play and pause (each too)
constexpr int kBorderTypes = 9;
constexpr int kButtonColours = 3;

// "lightbox_n_6.png" ...; empty outside the ranges.
std::wstring BorderFileName(int piece, int borderType);
// "lightbox_next_2.png" ..., "lightbox_play.png" ...; empty outside the ranges.
std::wstring ButtonFileName(int button, int buttonColour);
// The installed lightbox pictures: "gallery/VTLightBox/" in the program's
// data folder (empty when there is none). A style's border pieces lie in
// "Border_<type>/", its buttons in "Button_<colour>/", play and pause in the
// folder itself.
std::filesystem::path GetLightBoxFolder();
std::filesystem::path BorderFilePath(int piece, int borderType);
std::filesystem::path ButtonFilePath(int button, int buttonColour);
// A new picture of the piece or button: the installed file where there is
// one, else drawn; null outside the ranges.
Kernel::CPtr<OrvelGDI::BitmapResource> MakeBorderPiece(int piece, int borderType);
Kernel::CPtr<OrvelGDI::BitmapResource> MakeButton(int button, int buttonColour);

} // namespace LightBoxPictures
