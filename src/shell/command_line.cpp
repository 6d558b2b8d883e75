// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <array>
#include <string_view>

#ifndef PYTHA_VERSION
#error "PYTHA_VERSION is defined by the build from the project's version"
#endif

namespace command_line {
namespace {

// Qt's options that take a value in the next argument (QGuiApplication and QApplication).
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qmljsdebugger", "-style",
    "-stylesheet", "-session", "-display", "-geometry", "-title", "-qwindowgeometry",
};

// Gives true only for an exact match with the table. "--style" loses one dash and matches
// "-style", while "-style=fusion" equals no entry and so claims no further argument. A bare "--"
// is two characters long and stays as it is.
bool takesValue(std::string_view arg)
{
    // Qt reads "-style" and "--style" alike, and "-style=fusion" holds its own value.
    if (arg.size() > 2 && arg.substr(0, 2) == "--")
        arg.remove_prefix(1);
    for (std::string_view option : kQtOptionsWithValue)
        if (arg == option)
            return true;
    return false;
}

} // namespace

const char *version()
{
    return PYTHA_VERSION;
}

std::string versionText()
{
    return std::string("pythagore ") + version() + "\n"
           "Licence GPL-3.0-or-later : GNU GPL version 3 ou toute version ultérieure "
           "<https://www.gnu.org/licenses/gpl.html>.\n"
           "Ce programme est un logiciel libre, fourni sans aucune garantie.\n";
}

std::string helpText()
{
    return "Utilisation : pythagore [--help | --version]\n"
           "Cours interactif, en français, sur le théorème de Pythagore et sa réciproque.\n"
           "Sans option, le programme ouvre le sommaire du cours.\n"
           "\n"
           "  --help       affiche cette aide et quitte\n"
           "  --version    affiche la version du programme et quitte\n"
           "\n"
           "Les options de Qt (-platform, -style…) sont acceptées ; les autres arguments sont "
           "ignorés.\n"
           "Les textes des leçons sont cherchés dans le dossier de travail, puis dans\n"
           "/usr/share/pythagore/lessons. Le guide de l'enseignant est installé dans\n"
           "/usr/share/doc/pythagore/. Voir aussi : man pythagore.\n";
}

std::optional<int> answer(int argc, const char *const *argv, std::FILE *out)
{
    // Starts after the program's name. A null entry ends the scan even when argc promises more.
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view arg = argv[i];
        std::string text;
        if (arg == "--version")
            text = versionText();
        else if (arg == "--help")
            text = helpText();
        else {
            // Steps over the value as well: in "pythagore -style --help", i goes from 1 to 2 here
            // and to 3 in the loop, so "--help" is never compared. When the option comes last, i
            // passes argc and the loop ends.
            if (takesValue(arg))
                ++i;
            continue;
        }
        // fwrite may only fill the stream's buffer, so a full disk can show up as late as the
        // flush. Both results must be good for status 0, and the flush runs even after a short
        // write.
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        if (std::fflush(out) == 0 && written)
            return 0;
        std::fputs("pythagore : impossible d'écrire sur la sortie standard.\n", stderr);
        return 1;
    }
    // Reached only when neither option was found; nothing has been printed by then.
    return std::nullopt;
}

} // namespace command_line
