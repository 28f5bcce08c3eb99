<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Brellum</name>
    <message>
        <source>cannot read the window description %1</source>
        <translation>impossible de lire la description de la fenêtre %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no BrellumArena named &apos;arena&apos;</source>
        <translation>%1 ne contient pas de BrellumArena nommée «&#xa0;arena&#xa0;»</translation>
    </message>
    <message>
        <source>cannot create an OpenGL context</source>
        <translation>impossible de créer un contexte OpenGL</translation>
    </message>
    <message>
        <source>the OpenGL context has no fixed-function pipeline</source>
        <translation>le contexte OpenGL n’a pas de pipeline fixe</translation>
    </message>
    <message>
        <source>cannot make the OpenGL context current</source>
        <translation>impossible de rendre le contexte OpenGL courant</translation>
    </message>
    <message>
        <source>the window has no control named &apos;%1&apos;</source>
        <translation>la fenêtre n’a pas de contrôle nommé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the control &apos;%1&apos; is not a %2</source>
        <translation>le contrôle «&#xa0;%1&#xa0;» n’est pas un %2</translation>
    </message>
    <message>
        <source>the control &apos;%1&apos; is not connected to the arena&apos;s %2</source>
        <translation>le contrôle «&#xa0;%1&#xa0;» n’est pas relié à %2 de l’arène</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BrellumArena</name>
    <message>
        <source>Trails On</source>
        <translation>Traînées activées</translation>
    </message>
    <message>
        <source>Trails Off</source>
        <translation>Traînées désactivées</translation>
    </message>
    <message>
        <source>Trail Length</source>
        <translation>Longueur des traînées</translation>
    </message>
    <message>
        <source>Arrow Length</source>
        <translation>Longueur des flèches</translation>
    </message>
    <message>
        <source>Interaction Strength</source>
        <translation>Intensité de l’interaction</translation>
    </message>
    <message>
        <source>Sphere Radius</source>
        <translation>Rayon des sphères</translation>
    </message>
    <message>
        <source>Number of Spheres</source>
        <translation>Nombre de sphères</translation>
    </message>
    <message>
        <source>Chase Camera</source>
        <translation>Caméra de poursuite</translation>
    </message>
    <message>
        <source>Planet Textures</source>
        <translation>Textures planétaires</translation>
    </message>
    <message>
        <source>Stop All Spheres</source>
        <translation>Arrêter toutes les sphères</translation>
    </message>
    <message>
        <source>Steps per Frame</source>
        <translation>Pas par image</translation>
    </message>
    <message>
        <source>Add Sphere</source>
        <translation>Ajouter une sphère</translation>
    </message>
    <message>
        <source>Delete Sphere</source>
        <translation>Supprimer une sphère</translation>
    </message>
    <message>
        <source>Move Sphere</source>
        <translation>Déplacer une sphère</translation>
    </message>
    <message>
        <source>Change Charge</source>
        <translation>Changer la charge</translation>
    </message>
    <message>
        <source>Change Momentum</source>
        <translation>Changer la quantité de mouvement</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Ouvrir une scène</translation>
    </message>
    <message>
        <source>Play from Frame %1</source>
        <translation>Reprise depuis l’image %1</translation>
    </message>
    <message>
        <source>New Branch at Frame %1</source>
        <translation>Nouvelle branche à l’image %1</translation>
    </message>
    <message>
        <source>Open Run</source>
        <translation>Ouvrir une simulation</translation>
    </message>
</context>
<context>
    <name>BrellumCommandLine</name>
    <message>
        <source>Brellum: up to 300 charged spheres in a box, simulated and drawn in 3D.</source>
        <translation>Brellum&#xa0;: jusqu’à 300 sphères chargées dans une boîte, simulées et dessinées en 3D.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>A saved scene to open instead of the fresh start.</source>
        <translation>Une scène enregistrée à ouvrir au lieu d’un nouveau départ.</translation>
    </message>
    <message>
        <source>[scene]</source>
        <translation>[scène]</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (voir --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one scene at most (try --help)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;: une scène au plus (voir --help)</translation>
    </message>
</context>
<context>
    <name>BrellumWindow</name>
    <message>
        <source>&amp;Arrow length</source>
        <translation>&amp;Longueur des flèches</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Length of the arrows that show each sphere&apos;s push (0 to 20). Does not change the physics. (Alt+A)</source>
        <translation>Longueur des flèches qui montrent la force subie par chaque sphère (0 à 20). Ne change pas la physique. (Alt+L)</translation>
    </message>
    <message>
        <source>Interaction &amp;strength</source>
        <translation>Intensité de l’interactio&amp;n</translation>
    </message>
    <message>
        <source>How strongly the spheres push and pull each other (0 to 100). 0 switches the interaction off. (Alt+S)</source>
        <translation>Force avec laquelle les sphères se repoussent et s’attirent (0 à 100). 0 coupe l’interaction. (Alt+N)</translation>
    </message>
    <message>
        <source>Sphere &amp;radius</source>
        <translation>&amp;Rayon des sphères</translation>
    </message>
    <message>
        <source>Radius with which every sphere is drawn (0.1 to 5). Does not change the physics. (Alt+R)</source>
        <translation>Rayon avec lequel chaque sphère est dessinée (0,1 à 5). Ne change pas la physique. (Alt+R)</translation>
    </message>
    <message>
        <source>&amp;Number of spheres</source>
        <translation>Nom&amp;bre de sphères</translation>
    </message>
    <message>
        <source>How many spheres are in the box (1 to 300). New spheres are added at the end; lowering the count removes the newest. (Alt+N)</source>
        <translation>Nombre de sphères dans la boîte (1 à 300). Les nouvelles sphères s’ajoutent à la fin&#xa0;; réduire le nombre retire les plus récentes. (Alt+B)</translation>
    </message>
    <message>
        <source>&amp;Chase camera</source>
        <translation>&amp;Caméra de poursuite</translation>
    </message>
    <message>
        <source>Glide to a randomly chosen sphere and follow it from behind; switch off to glide back home. (Alt+C)</source>
        <translation>Glisser vers une sphère choisie au hasard et la suivre par l’arrière&#xa0;; désactiver pour revenir à la vue initiale. (Alt+C)</translation>
    </message>
    <message>
        <source>&amp;Planet textures</source>
        <translation>Textures &amp;planétaires</translation>
    </message>
    <message>
        <source>Wrap positive spheres in Uranus and all others in Mars, instead of solid and wire-frame shapes. (Alt+P)</source>
        <translation>Habiller les sphères positives d’Uranus et toutes les autres de Mars, au lieu de formes pleines et filaires. (Alt+P)</translation>
    </message>
    <message>
        <source>Steps per fra&amp;me</source>
        <translation>Pas par i&amp;mage</translation>
    </message>
    <message>
        <source>Physics steps in each frame drawn: the simulation runs faster than the picture can be drawn. 1 is one step per frame, as the simulation is written. (Alt+M)</source>
        <translation>Pas de temps physiques par image dessinée&#xa0;: la simulation avance plus vite que l’image ne peut être dessinée. 1 correspond à un pas par image, comme la simulation est écrite. (Alt+M)</translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation>&amp;Traînées</translation>
    </message>
    <message>
        <source>Draw a line through every sphere&apos;s recent positions, in a colour of its own, fading with age. (Alt+T)</source>
        <translation>Tracer une ligne par les positions récentes de chaque sphère, dans une couleur propre, qui s’estompe avec l’âge. (Alt+T)</translation>
    </message>
    <message>
        <source> positions</source>
        <translation> positions</translation>
    </message>
    <message>
        <source>How many recent positions each trail keeps (10 to 1000)</source>
        <translation>Nombre de positions récentes que garde chaque traînée (10 à 1000)</translation>
    </message>
    <message>
        <source>St&amp;op all spheres</source>
        <translation>Arrêter t&amp;outes les sphères</translation>
    </message>
    <message>
        <source>Set every sphere&apos;s momentum to zero; the interaction starts them moving again. (Alt+O)</source>
        <translation>Mettre à zéro la quantité de mouvement de chaque sphère&#xa0;; l’interaction les remet en mouvement. (Alt+O)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop the simulation where it is, or let it run on (Space, or P wherever the focus is)</source>
        <translation>Arrêter la simulation là où elle en est, ou la laisser continuer (Espace, ou P où que soit le focus)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Run exactly one frame while paused (.)</source>
        <translation>Calculer exactement une image pendant la pause (.)</translation>
    </message>
    <message>
        <source>Picked sphere</source>
        <translation>Sphère sélectionnée</translation>
    </message>
    <message>
        <source>Click a sphere in the view to pick it.</source>
        <translation>Cliquez sur une sphère dans la vue pour la sélectionner.</translation>
    </message>
    <message>
        <source>Chase pic&amp;ked sphere</source>
        <translation>Poursuivre la sphère &amp;sélectionnée</translation>
    </message>
    <message>
        <source>Glide to the picked sphere and follow it, as the chase camera does, without a random pick (Alt+K). Escape lets the sphere go.</source>
        <translation>Glisser vers la sphère sélectionnée et la suivre, comme la caméra de poursuite, sans choix au hasard (Alt+S). Échap libère la sphère.</translation>
    </message>
    <message>
        <source>Click a sphere to pick it, drag it to move it; drag the view to orbit, scroll to zoom, double-click for the home view; right-click to place a sphere or change one.</source>
        <translation>Cliquez sur une sphère pour la sélectionner, faites-la glisser pour la déplacer&#xa0;; faites glisser la vue pour tourner autour, la molette pour zoomer, double-cliquez pour la vue initiale&#xa0;; clic droit pour placer une sphère ou en changer une.</translation>
    </message>
    <message>
        <source>Planet maps courtesy NASA/JPL-Caltech.</source>
        <translation>Cartes des planètes&#xa0;: avec l’aimable autorisation de NASA/JPL-Caltech.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Scènes &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Open Scene…</source>
        <translation>&amp;Ouvrir une scène…</translation>
    </message>
    <message>
        <source>Open a saved scene; it goes on exactly where it was saved (Ctrl+O)</source>
        <translation>Ouvrir une scène enregistrée&#xa0;; elle reprend exactement là où elle a été enregistrée (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save Sc&amp;ene…</source>
        <translation>&amp;Enregistrer la scène…</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>Back to exactly what a freshly started Brellum shows (Ctrl+R)</source>
        <translation>Revenir exactement à ce que montre Brellum au démarrage (Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;Save Screenshot…</source>
        <translation>Enregistrer une capture d’écra&amp;n…</translation>
    </message>
    <message>
        <source>Record the view, one video frame per simulation frame; choose it again to stop and finish the file (Ctrl+Shift+R)</source>
        <translation>Enregistrer la vue, une image vidéo par image de simulation&#xa0;; choisir à nouveau pour arrêter et terminer le fichier (Ctrl+Maj+R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;tep One Frame</source>
        <translation>Avancer d’une &amp;image</translation>
    </message>
    <message>
        <source>&amp;Home View</source>
        <translation>&amp;Vue initiale</translation>
    </message>
    <message>
        <source>&amp;About Brellum</source>
        <translation>À &amp;propos de Brellum</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Record &amp;Video…</source>
        <translation>Enregistrer une &amp;vidéo…</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>The box and its spheres. Arrow keys orbit, plus and minus zoom, Home brings the home view back, N and Shift+N pick a sphere, Enter chases it, Escape lets it go.</source>
        <translation>La boîte et ses sphères. Les flèches font tourner la vue, plus et moins zooment, Origine ramène la vue de départ, N et Maj+N choisissent une sphère, Entrée la suit, Échap la relâche.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Steps per frame</source>
        <translation>Pas par image</translation>
    </message>
    <message>
        <source>Trail length</source>
        <translation>Longueur des traînées</translation>
    </message>
    <message>
        <source>Save everything that decides what happens next (Ctrl+S)</source>
        <translation>Enregistrer tout ce qui décide de la suite (Ctrl+S)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Frise temporelle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Reculer d’une image</translation>
    </message>
    <message>
        <source>Show the frame before, paused (,)</source>
        <translation>Afficher l’image précédente, en pause (,)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The frame the view shows, from the first frame since the start, Restart or Open to the last. Moving it pauses and shows that frame as it ran.</source>
        <translation>L’image que montre la vue, de la première depuis le démarrage, Recommencer ou Ouvrir jusqu’à la dernière. Le déplacer met en pause et montre cette image telle qu’elle s’est déroulée.</translation>
    </message>
    <message>
        <source>Drag to go back to any frame of this run</source>
        <translation>Faire glisser pour revenir à n’importe quelle image de cette simulation</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Avancer d’une image</translation>
    </message>
    <message>
        <source>Show the next frame, paused (.)</source>
        <translation>Afficher l’image suivante, en pause (.)</translation>
    </message>
    <message>
        <source>Step &amp;Back One Frame</source>
        <translation>Rec&amp;uler d’une image</translation>
    </message>
</context>
<context>
    <name>CrashRecovery</name>
    <message>
        <source>Restore Run</source>
        <translation>Restaurer la simulation</translation>
    </message>
    <message>
        <source>Brellum did not close normally. Restore the run it kept at %1?</source>
        <translation>Brellum ne s’est pas fermé normalement. Restaurer la simulation conservée le %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>FieldPanel</name>
    <message>
        <source>At (%1, %2, %3): field %4 towards (%5), potential %6</source>
        <translation>En (%1, %2, %3) : champ %4 vers (%5), potentiel %6</translation>
    </message>
    <message>
        <source>Field slice</source>
        <translation>Coupe du champ</translation>
    </message>
    <message>
        <source>A plane through the box showing the field the spheres make: the potential in colours, lines of equal potential, the field&apos;s arrows</source>
        <translation>Un plan à travers la boîte montrant le champ des sphères : le potentiel en couleurs, les lignes équipotentielles, les flèches du champ</translation>
    </message>
    <message>
        <source>across x</source>
        <translation>perpendiculaire à x</translation>
    </message>
    <message>
        <source>across y</source>
        <translation>perpendiculaire à y</translation>
    </message>
    <message>
        <source>across z</source>
        <translation>perpendiculaire à z</translation>
    </message>
    <message>
        <source>Slice facing</source>
        <translation>Coupe perpendiculaire à</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Perpendiculaire à</translation>
    </message>
    <message>
        <source>Slice position</source>
        <translation>Position de la coupe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Potential in colours</source>
        <translation>Potentiel en couleurs</translation>
    </message>
    <message>
        <source>Equipotential lines</source>
        <translation>Lignes équipotentielles</translation>
    </message>
    <message>
        <source>Field arrows</source>
        <translation>Flèches du champ</translation>
    </message>
    <message>
        <source>Direction only</source>
        <translation>Direction seule</translation>
    </message>
    <message>
        <source>Colours about the plane&apos;s mean</source>
        <translation>Couleurs autour de la moyenne du plan</translation>
    </message>
    <message>
        <source>Colours: blue %1, white %2, red %3 (potential)</source>
        <translation>Couleurs : bleu %1, blanc %2, rouge %3 (potentiel)</translation>
    </message>
    <message>
        <source>Field lines and colours</source>
        <translation>Lignes de champ et couleurs</translation>
    </message>
    <message>
        <source>Field lines of the picked sphere</source>
        <translation>Lignes de champ de la sphère choisie</translation>
    </message>
    <message>
        <source>Lines along the field from the picked sphere, ending at a sphere, at a wall or after three box widths, with arrowheads along the field</source>
        <translation>Des lignes le long du champ depuis la sphère choisie, qui finissent sur une sphère, sur une paroi ou après trois largeurs de boîte, avec des pointes de flèche dans le sens du champ</translation>
    </message>
    <message>
        <source>Number of field lines</source>
        <translation>Nombre de lignes de champ</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>la charge</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>la vitesse</translation>
    </message>
    <message>
        <source>push</source>
        <translation>la poussée</translation>
    </message>
    <message>
        <source>kinetic energy</source>
        <translation>l’énergie cinétique</translation>
    </message>
    <message>
        <source>Colour spheres by</source>
        <translation>Colorer les sphères selon</translation>
    </message>
    <message>
        <source>The plain look&apos;s spheres coloured by a property, with a legend at the view&apos;s left edge</source>
        <translation>Les sphères de l’aspect simple colorées selon une propriété, avec une légende au bord gauche de la vue</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Colorer selon</translation>
    </message>
    <message>
        <source>each frame&apos;s</source>
        <translation>de chaque image</translation>
    </message>
    <message>
        <source>the run&apos;s so far</source>
        <translation>du parcours jusqu’ici</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>Colour range</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Colour range from</source>
        <translation>Plage de couleurs depuis</translation>
    </message>
    <message>
        <source>Colour range to</source>
        <translation>Plage de couleurs jusqu’à</translation>
    </message>
    <message>
        <source>From, to</source>
        <translation>De, à</translation>
    </message>
    <message>
        <source>The range must run from a lower to a higher number.</source>
        <translation>La plage doit aller d’un nombre plus petit à un plus grand.</translation>
    </message>
    <message>
        <source>Colours from %1 to %2</source>
        <translation>Couleurs de %1 à %2</translation>
    </message>
</context>
<context>
    <name>PlotsPanel</name>
    <message>
        <source>Plots</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>step</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Save Data as CSV…</source>
        <translation>Enregistrer les données en CSV…</translation>
    </message>
    <message>
        <source>speed, box units per step</source>
        <translation>vitesse, unités de boîte par pas</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>The plot&apos;s data could not be saved to %1: %2. Any file that was there is unchanged.</source>
        <translation>Les données du graphique n’ont pas pu être enregistrées dans %1&#xa0;: %2. Un fichier qui s’y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>Save Plot Data</source>
        <translation>Enregistrer les données du graphique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>How many spheres move at each speed, as bars</source>
        <translation>Combien de sphères vont à chaque vitesse, en barres</translation>
    </message>
    <message>
        <source>How many spheres carry each charge, as bars</source>
        <translation>Combien de sphères portent chaque charge, en barres</translation>
    </message>
    <message>
        <source>K, kinetic</source>
        <translation>K, cinétique</translation>
    </message>
    <message>
        <source>U, potential</source>
        <translation>U, potentielle</translation>
    </message>
    <message>
        <source>E = K + U</source>
        <translation>E = K + U</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>énergie</translation>
    </message>
    <message>
        <source>The kinetic, potential and total energy after every step, as three lines</source>
        <translation>Les énergies cinétique, potentielle et totale après chaque pas, en trois lignes</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>spheres</source>
        <translation>sphères</translation>
    </message>
    <message>
        <source>Sphere %1, charge %2
position %3
momentum %4
push %5</source>
        <translation>Sphère %1, charge %2
position %3
quantité de mouvement %4
force %5</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Brellum %1&lt;/h3&gt;&lt;p&gt;Up to 300 charged spheres in a box, simulated and drawn in 3D, exactly and in real time.&lt;/p&gt;&lt;p&gt;Planet maps of Uranus and Mars: Courtesy NASA/JPL-Caltech.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Brellum %1&lt;/h3&gt;&lt;p&gt;Jusqu’à 300 sphères chargées dans une boîte, simulées exactement et en temps réel, et dessinées en 3D.&lt;/p&gt;&lt;p&gt;Cartes d’Uranus et de Mars&#xa0;: avec l’aimable autorisation de NASA/JPL-Caltech.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RunFileCommands</name>
    <message>
        <source>Save R&amp;un…</source>
        <translation>Enregistrer la &amp;simulation…</translation>
    </message>
    <message>
        <source>Export Tra&amp;jectory…</source>
        <translation>Exporter la &amp;trajectoire…</translation>
    </message>
    <message>
        <source>The window is closed.</source>
        <translation>La fenêtre est fermée.</translation>
    </message>
    <message>
        <source>The run could not be saved: %1. Any file that was there is unchanged.</source>
        <translation>La simulation n’a pas pu être enregistrée : %1. Tout fichier qui s’y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>The trajectory could not be written: %1. Any file that was there is unchanged.</source>
        <translation>La trajectoire n’a pas pu être écrite : %1. Tout fichier qui s’y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>Save Run</source>
        <translation>Enregistrer la simulation</translation>
    </message>
    <message>
        <source>Brellum runs (*.json)</source>
        <translation>Simulations Brellum (*.json)</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Exporter la trajectoire</translation>
    </message>
    <message>
        <source>From frame</source>
        <translation>De l’image</translation>
    </message>
    <message>
        <source>To frame</source>
        <translation>À l’image</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source> frames</source>
        <translation> images</translation>
    </message>
    <message>
        <source>Extended XYZ (*.xyz)</source>
        <translation>XYZ étendu (*.xyz)</translation>
    </message>
</context>
<context>
    <name>SceneCommands</name>
    <message>
        <source>The window is closed.</source>
        <translation>La fenêtre est fermée.</translation>
    </message>
    <message>
        <source>Cannot open the scene %1</source>
        <translation>Impossible d’ouvrir la scène&#xa0;: %1</translation>
    </message>
    <message>
        <source>The scene could not be saved to %1: %2. Any file that was there is unchanged.</source>
        <translation>La scène n’a pas pu être enregistrée dans %1&#xa0;: %2. Un fichier qui s’y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>No recent scenes</source>
        <translation>Aucune scène récente</translation>
    </message>
    <message>
        <source>%1 — Brellum</source>
        <translation>%1 — Brellum</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Ouvrir une scène</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Enregistrer la scène</translation>
    </message>
    <message>
        <source>Brellum scenes (*.json)</source>
        <translation>Scènes Brellum (*.json)</translation>
    </message>
    <message>
        <source>About This Scene</source>
        <translation>À propos de cette scène</translation>
    </message>
    <message>
        <source>No examples were found in %1</source>
        <translation>Aucun exemple n’a été trouvé dans %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Cannot open the run %1</source>
        <translation>Impossible d’ouvrir la simulation %1</translation>
    </message>
    <message>
        <source>Brellum scenes and runs (*.json);;All files (*)</source>
        <translation>Scènes et simulations Brellum (*.json);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SphereEditing</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete Picked Sphere</source>
        <translation>&amp;Supprimer la sphère choisie</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>&lt;start&gt;</source>
        <translation>&lt;début&gt;</translation>
    </message>
    <message>
        <source>Undo &amp;History</source>
        <translation>&amp;Historique des modifications</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>The picked sphere&apos;s charge, -5 to +5; 0 is a neutral tracer that feels no field and makes none</source>
        <translation>La charge de la sphère choisie, de −5 à +5 ; 0 est un traceur neutre qui ne subit ni ne crée de champ</translation>
    </message>
    <message>
        <source>Momentum x</source>
        <translation>Quantité de mouvement x</translation>
    </message>
    <message>
        <source>Momentum y</source>
        <translation>Quantité de mouvement y</translation>
    </message>
    <message>
        <source>Momentum z</source>
        <translation>Quantité de mouvement z</translation>
    </message>
    <message>
        <source>The picked sphere&apos;s momentum: its displacement in one step</source>
        <translation>La quantité de mouvement de la sphère choisie : son déplacement en un pas</translation>
    </message>
    <message>
        <source>Moment&amp;um</source>
        <translation>&amp;Quantité de mouvement</translation>
    </message>
    <message>
        <source>Sphere %1</source>
        <translation>Sphère %1</translation>
    </message>
    <message>
        <source>&amp;Charge</source>
        <translation>&amp;Charge</translation>
    </message>
    <message>
        <source>&amp;Delete Sphere</source>
        <translation>&amp;Supprimer la sphère</translation>
    </message>
    <message>
        <source>&amp;Add Sphere Here</source>
        <translation>&amp;Ajouter une sphère ici</translation>
    </message>
    <message>
        <source>Charge %1</source>
        <translation>Charge %1</translation>
    </message>
    <message>
        <source>Char&amp;ge</source>
        <translation>Char&amp;ge</translation>
    </message>
</context>
<context>
    <name>StatusReadout</name>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message numerus="yes">
        <source>%1 frames/s   %2 steps/s   interaction %3 ms/frame   %Ln spheres   energy K %4  U %5  E %6</source>
        <translation>
            <numerusform>%1 images/s   %2 pas/s   interaction %3 ms/image   %Ln sphère   énergie K %4  U %5  E %6</numerusform>
            <numerusform>%1 images/s   %2 pas/s   interaction %3 ms/image   %Ln sphères   énergie K %4  U %5  E %6</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
</context>
<context>
    <name>VideoRecording</name>
    <message>
        <source>A video is being recorded already.</source>
        <translation>Une vidéo est déjà en cours d’enregistrement.</translation>
    </message>
    <message>
        <source>The window is closed.</source>
        <translation>La fenêtre est fermée.</translation>
    </message>
    <message>
        <source>Cannot record %1</source>
        <translation>Enregistrement impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The video could not be finished: %1</source>
        <translation>La vidéo n’a pas pu être terminée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The simulation goes on.</source>
        <translation>Enregistrement interrompu&#xa0;: %1. La simulation continue.</translation>
    </message>
    <message>
        <source>● REC %1:%2</source>
        <translation>● ENR %1:%2</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4);;Animated WebP pictures (*.webp)</source>
        <translation>Vidéos MP4 (*.mp4);;Images WebP animées (*.webp)</translation>
    </message>
    <message>
        <source>Stop &amp;Video Recording</source>
        <translation>Arrêter l’enregistrement &amp;vidéo</translation>
    </message>
    <message>
        <source>Record &amp;Video…</source>
        <translation>Enregistrer une &amp;vidéo…</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Let the Picked Sphere Go</source>
        <translation>Libérer la sphère sélectionnée</translation>
    </message>
    <message>
        <source>Click a sphere in the view to pick it.</source>
        <translation>Cliquez sur une sphère dans la vue pour la sélectionner.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Enregistrer une capture d’écran</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The screenshot could not be written to %1.</source>
        <translation>La capture d’écran n’a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>About Brellum</source>
        <translation>À propos de Brellum</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+A, Alt+S, Alt+R, Alt+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;arrow length, interaction strength, sphere radius, number of spheres (then the arrow keys)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+C, Alt+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chase camera, planet textures&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stop all spheres&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+K&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chase the picked sphere&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;steps per frame&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;trails&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;to the view; there the arrow keys orbit, + and − zoom, Home brings the home view back, N and Shift+N pick the next and the previous sphere, Enter chases the picked one&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Drag, wheel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;orbit and zoom the home view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Double-click&lt;/b&gt;&lt;/td&gt;&lt;td&gt;home view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Click&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pick a sphere&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+L, Alt+N, Alt+R, Alt+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;longueur des flèches, intensité de l’interaction, rayon des sphères, nombre de sphères (puis les flèches du clavier)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+C, Alt+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;caméra de poursuite, textures planétaires&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;arrêter toutes les sphères&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;poursuivre la sphère sélectionnée&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pas par image&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traînées&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;vers la vue ; là, les flèches la font tourner, + et − zooment, Origine ramène la vue de départ, N et Maj+N choisissent la sphère suivante et la précédente, Entrée suit la sphère choisie&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Glisser, molette&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tourner autour de la vue initiale et zoomer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Double-clic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;vue initiale&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Clic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sélectionner une sphère&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
</context>
</TS>
