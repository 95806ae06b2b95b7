#pragma once
// Gives the selection's style application the site's HTML text fix: a style
// applied to an HTML text frame leaves in its text only what a browser shows.
void InstallHtmlTextFixes();
