// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's figure texts from the source tree, for the tests of the figure engine.
// Each text is returned byte for byte (UTF-8, CR LF lines).
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string readFigureFile(const std::string &name)
{
    std::ifstream in(std::string(PYTHA_SOURCE_DIR "/resources/figures/") + name + ".fig", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Number of Unicode characters of a UTF-8 text.
inline int characterCount(const std::string &text)
{
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

inline const char *const kFigureNames[] = {"pyth1-1", "pyth1-2", "pyth1-3", "pyth1-4", "pyth2", "pyth3",
                                           "rpyt1",   "rpyth2",  "ex11",    "ex12",    "ex13",  "ex21",
                                           "ex22",    "ex23",    "ex31",    "ex32",    "ex34"};
