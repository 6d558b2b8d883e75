#include "help_text.h"

QString figureHelpText()
{
    return QStringLiteral(
        "Déplacer un point : pose la souris sur le point (il s'entoure d'orange), appuie sur le bouton "
        "gauche et fais glisser. Un point sur une droite ou sur un cercle reste dessus ; un point à "
        "coordonnées entières saute d'un nœud du quadrillage à l'autre. Certains points ne bougent pas.\n\n"
        "Au clavier : la touche Tab choisit les points l'un après l'autre, les flèches les déplacent.\n\n"
        "Construire : ouvre le menu « Créer » (ou clique avec le bouton droit à l'endroit voulu), choisis "
        "l'outil, puis les objets dans les listes. Tu peux changer le nom proposé pour le nouvel objet. "
        "Un rayon s'écrit 3 ou 8,5.\n\n"
        "Te tromper n'est pas grave : « Affichage », puis « Annuler la dernière construction » efface ta "
        "dernière construction. « Recentrer la figure » la remet au milieu.");
}
