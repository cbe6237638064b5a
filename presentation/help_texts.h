#pragma once

// The four help pages: each page's 23 lines, its title and its three
// see-also links, and where its lines stand on the help panel.

struct HelpPage {
    const char* title;
    const char* links[3];
    const char* lines[23];
    int placedLines;  // the first lines, which this page places
    int tops[23];     // their tops on the panel
};

// Pages 1..4 at indexes 0..3.
extern const HelpPage helpPages[4];
