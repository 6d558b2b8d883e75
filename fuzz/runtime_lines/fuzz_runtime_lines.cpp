// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a loaded figure of the program, then arbitrary lines through every operation.
// Input: the first line names the figure ("ex11"); each next line is an operation letter and its
// argument: E executeCommand, D defineObject, T runTest, V objectValue, S setFreeReal ("S3.5 k1"),
// M moveFreePoint ("M12 1.5 -2"), R moveFreeReal, K stepFreeReal ("K40 3"), P definePupilObject,
// X removePupilObject ("X12"), U undoLastPupilObject, N nextFreeName, W renamePupilObject ("W12 C'"),
// L placePupilPoint ("L12 1.5 -2"). Other lines go to executeCommand.
#include "figure/figure.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

using namespace pytha::figure;

namespace {

const std::map<std::string, std::string> &figureTexts()
{
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> t;
        for (const char *name : {"pyth1-1", "pyth1-2", "pyth1-3", "pyth1-4", "pyth2", "pyth3", "rpyt1", "rpyth2", "ex11",
                                 "ex12", "ex13", "ex21", "ex22", "ex23", "ex31", "ex32", "ex34"}) {
            std::ifstream in(std::string(PYTHA_SOURCE_DIR "/resources/figures/") + name + ".fig", std::ios::binary);
            t[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return t;
    }();
    return texts;
}

// Reads a number (strtod accepts "nan", "inf", exponents: all welcome here) and the rest.
double number(std::string &text)
{
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    text.erase(0, static_cast<std::size_t>(end - text.c_str()));
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return v;
}

int indexFrom(double v) { return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(v) : -1; }

void checkInvariants(const Figure &figure)
{
    const auto &objects = figure.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (int p : objects[i].definition.parents)
            if (p >= static_cast<int>(i))
                __builtin_trap();
        if (const auto v = figure.objectValue(objects[i].name); v && !std::isfinite(*v))
            __builtin_trap();
        if (figure.find(objects[i].name) != static_cast<int>(i)) // every name finds its own object
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::size_t lf = input.find('\n');
    const std::string name(input.substr(0, lf));
    const auto text = figureTexts().find(name);
    Figure figure(text != figureTexts().end() ? std::string_view(text->second) : std::string_view(figureTexts().begin()->second));
    int operations = 0;
    while (lf != std::string_view::npos && ++operations < 200) {
        const std::size_t start = lf + 1;
        lf = input.find('\n', start);
        std::string line(input.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
        if (line.empty())
            continue;
        const char op = line.front();
        std::string arg = line.substr(1);
        switch (op) {
        case 'E': figure.executeCommand(arg); break;
        case 'D': figure.defineObject(arg); break;
        case 'T': {
            const int code = figure.runTest(arg);
            if (code != 0 && code != 51 && code != 52 && code != 53 && code != 56)
                __builtin_trap();
            break;
        }
        case 'V': {
            const auto v = figure.objectValue(arg);
            if (v && !std::isfinite(*v))
                __builtin_trap();
            break;
        }
        case 'S': {
            const double v = number(arg);
            figure.setFreeReal(v, arg);
            break;
        }
        case 'M': {
            const int index = indexFrom(number(arg));
            const double x = number(arg), y = number(arg);
            figure.moveFreePoint(index, {x, y});
            break;
        }
        case 'R': {
            const int index = indexFrom(number(arg));
            figure.moveFreeReal(index, number(arg));
            break;
        }
        case 'K': {
            const int index = indexFrom(number(arg));
            const double steps = number(arg);
            figure.stepFreeReal(index, std::isfinite(steps) && std::fabs(steps) < 1e6 ? static_cast<int>(steps) : 1);
            break;
        }
        case 'P': {
            const int index = figure.definePupilObject(arg);
            if (index >= 0)
                figure.setStartParameters(index, 0.5, -0.5);
            break;
        }
        case 'X': figure.removePupilObject(indexFrom(number(arg))); break;
        case 'U': figure.undoLastPupilObject(); break;
        case 'W': {
            const int index = indexFrom(number(arg));
            const bool free = figure.isNameFreeForPupil(arg);
            const bool renamed = figure.renamePupilObject(index, arg);
            // A new name is taken only if it was free (or already the object's own), and is found.
            if (renamed && (figure.find(arg) != index || (!free && figure.objects()[static_cast<std::size_t>(index)].name != arg)))
                __builtin_trap();
            break;
        }
        case 'L': {
            const int index = indexFrom(number(arg));
            const double x = number(arg), y = number(arg);
            const std::string moved = figure.movedObjectName();
            figure.placePupilPoint(index, {x, y});
            if (figure.movedObjectName() != moved) // a placement is not a pupil's move
                __builtin_trap();
            break;
        }
        case 'N':
            for (Kind k : {Kind::Point, Kind::Line, Kind::Circle, Kind::Polygon})
                if (!figure.isNameFreeForPupil(figure.nextFreeName(k)))
                    __builtin_trap();
            break;
        default: figure.executeCommand(line); break;
        }
        checkInvariants(figure);
    }
    return 0;
}
