#pragma once
// How Text For Search compares: today's exact bytes unless told otherwise.

struct TextSearchOptions
{
    // Off: letters compare under Unicode's simple case folding.
    bool matchCase = true;
    // On: only an occurrence with no letter, digit or "_" right before or
    // after it counts.
    bool wholeWord = false;
};
