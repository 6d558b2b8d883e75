// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_text.h"

// Supplies the help as fixed French text, with no state and no input. figureHelpText joins its
// topics into one plain string, and takes the sentence on exact lengths from this function, so a
// caller that wants that sentence alone gets the same wording.
QString helpExactLengthSentence()
{
    return QStringLiteral(
        "Une longueur se rend exacte avec un cercle (pour AC = 3, le cercle de centre A et de rayon 3, puis C "
        "sur ce cercle), pas en déplaçant un point : un point tiré à la souris jusqu'à ce que la longueur "
        "« ait l'air » juste ne l'est jamais tout à fait, et le test le refuse.");
}

QString figureHelpText()
{
    // The gestures, keys and step sizes are written out in the text, so a change to the widget's
    // mouse or key handling has to be repeated here by hand.
    const QString moving = QStringLiteral(
        "Déplacer un point : pose la souris sur le point (il s'entoure d'orange), appuie sur le bouton "
        "gauche et fais glisser. Un point sur une droite ou sur un cercle reste dessus ; un point à "
        "coordonnées entières saute d'un nœud du quadrillage à l'autre. Certains points ne bougent pas.\n\n"
        "Au clavier : la touche Tab choisit les points l'un après l'autre, les flèches déplacent le point "
        "choisi d'un pixel, Maj et une flèche de dix pixels.");
    const QString building = QStringLiteral(
        "Construire : ouvre le menu « Créer » (ou clique avec le bouton droit à l'endroit voulu), choisis "
        "l'outil, puis les objets dans les listes ; une droite peut aussi se donner par deux de ses points. "
        "Tu peux changer le nom proposé pour le nouvel objet. Un rayon s'écrit 3 ou 8,5.");
    // The menu entries are quoted literally; renaming one in the menu leaves this text pointing to
    // the old label.
    const QString mistakes = QStringLiteral(
        "Te tromper n'est pas grave : « Affichage », puis « Annuler la dernière construction » efface ta "
        "dernière construction. « Recentrer la figure » la remet au milieu.");
    const QString size = QStringLiteral(
        "Taille de la fenêtre (pour le professeur, au tableau ou au vidéoprojecteur) : Ctrl et « + » "
        "agrandit les textes, les boutons et les lettres de la figure, Ctrl et « - » les réduit, Ctrl et « 0 » revient "
        "à la taille de l'écran.");
    // Blank lines separate the topics, and moving holds one of its own, so the result has six
    // paragraphs.
    return moving + QStringLiteral("\n\n") + building + QStringLiteral("\n\n") + helpExactLengthSentence() +
           QStringLiteral("\n\n") + mistakes + QStringLiteral("\n\n") + size;
}
