<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Brellum</name>
    <message>
        <source>cannot read the window description %1</source>
        <translation>die Fensterbeschreibung %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>%1 lässt sich nicht laden: %2</translation>
    </message>
    <message>
        <source>%1 has no BrellumArena named &apos;arena&apos;</source>
        <translation>%1 enthält keine BrellumArena namens „arena“</translation>
    </message>
    <message>
        <source>cannot create an OpenGL context</source>
        <translation>es lässt sich kein OpenGL-Kontext anlegen</translation>
    </message>
    <message>
        <source>the OpenGL context has no fixed-function pipeline</source>
        <translation>der OpenGL-Kontext hat keine Fixed-Function-Pipeline</translation>
    </message>
    <message>
        <source>cannot make the OpenGL context current</source>
        <translation>der OpenGL-Kontext lässt sich nicht aktivieren</translation>
    </message>
    <message>
        <source>the window has no control named &apos;%1&apos;</source>
        <translation>das Fenster hat kein Bedienelement namens „%1“</translation>
    </message>
    <message>
        <source>the control &apos;%1&apos; is not a %2</source>
        <translation>das Bedienelement „%1“ ist kein %2</translation>
    </message>
    <message>
        <source>the control &apos;%1&apos; is not connected to the arena&apos;s %2</source>
        <translation>das Bedienelement „%1“ ist nicht mit %2 der Arena verbunden</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>kann kein Fenster öffnen: %1</translation>
    </message>
</context>
<context>
    <name>BrellumArena</name>
    <message>
        <source>Trails On</source>
        <translation>Spuren an</translation>
    </message>
    <message>
        <source>Trails Off</source>
        <translation>Spuren aus</translation>
    </message>
    <message>
        <source>Trail Length</source>
        <translation>Spurlänge</translation>
    </message>
    <message>
        <source>Arrow Length</source>
        <translation>Pfeillänge</translation>
    </message>
    <message>
        <source>Interaction Strength</source>
        <translation>Wechselwirkungsstärke</translation>
    </message>
    <message>
        <source>Sphere Radius</source>
        <translation>Kugelradius</translation>
    </message>
    <message>
        <source>Number of Spheres</source>
        <translation>Anzahl der Kugeln</translation>
    </message>
    <message>
        <source>Chase Camera</source>
        <translation>Verfolgerkamera</translation>
    </message>
    <message>
        <source>Planet Textures</source>
        <translation>Planetentexturen</translation>
    </message>
    <message>
        <source>Stop All Spheres</source>
        <translation>Alle Kugeln stoppen</translation>
    </message>
    <message>
        <source>Steps per Frame</source>
        <translation>Schritte pro Bild</translation>
    </message>
    <message>
        <source>Add Sphere</source>
        <translation>Kugel hinzufügen</translation>
    </message>
    <message>
        <source>Delete Sphere</source>
        <translation>Kugel löschen</translation>
    </message>
    <message>
        <source>Move Sphere</source>
        <translation>Kugel verschieben</translation>
    </message>
    <message>
        <source>Change Charge</source>
        <translation>Ladung ändern</translation>
    </message>
    <message>
        <source>Change Momentum</source>
        <translation>Impuls ändern</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Play from Frame %1</source>
        <translation>Weiterlaufen ab Bild %1</translation>
    </message>
    <message>
        <source>New Branch at Frame %1</source>
        <translation>Neuer Zweig bei Bild %1</translation>
    </message>
    <message>
        <source>Open Run</source>
        <translation>Lauf öffnen</translation>
    </message>
</context>
<context>
    <name>BrellumCommandLine</name>
    <message>
        <source>Brellum: up to 300 charged spheres in a box, simulated and drawn in 3D.</source>
        <translation>Brellum: bis zu 300 geladene Kugeln in einem Kasten, simuliert und in 3D dargestellt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>A saved scene to open instead of the fresh start.</source>
        <translation>Eine gespeicherte Szene, die statt des frischen Starts geöffnet wird.</translation>
    </message>
    <message>
        <source>[scene]</source>
        <translation>[Szene]</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one scene at most (try --help)</source>
        <translation>unerwartetes Argument „%1“: höchstens eine Szene (siehe --help)</translation>
    </message>
</context>
<context>
    <name>BrellumWindow</name>
    <message>
        <source>&amp;Arrow length</source>
        <translation>Pfeil&amp;länge</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Length of the arrows that show each sphere&apos;s push (0 to 20). Does not change the physics. (Alt+A)</source>
        <translation>Länge der Pfeile, die die Kraft auf jede Kugel zeigen (0 bis 20). Ändert die Physik nicht. (Alt+L)</translation>
    </message>
    <message>
        <source>Interaction &amp;strength</source>
        <translation>Wechselwirkungs&amp;stärke</translation>
    </message>
    <message>
        <source>How strongly the spheres push and pull each other (0 to 100). 0 switches the interaction off. (Alt+S)</source>
        <translation>Wie stark sich die Kugeln abstoßen und anziehen (0 bis 100). 0 schaltet die Wechselwirkung ab. (Alt+S)</translation>
    </message>
    <message>
        <source>Sphere &amp;radius</source>
        <translation>Kugel&amp;radius</translation>
    </message>
    <message>
        <source>Radius with which every sphere is drawn (0.1 to 5). Does not change the physics. (Alt+R)</source>
        <translation>Radius, mit dem jede Kugel gezeichnet wird (0,1 bis 5). Ändert die Physik nicht. (Alt+R)</translation>
    </message>
    <message>
        <source>&amp;Number of spheres</source>
        <translation>An&amp;zahl der Kugeln</translation>
    </message>
    <message>
        <source>How many spheres are in the box (1 to 300). New spheres are added at the end; lowering the count removes the newest. (Alt+N)</source>
        <translation>Wie viele Kugeln im Kasten sind (1 bis 300). Neue Kugeln kommen hinten hinzu; eine kleinere Anzahl entfernt die neuesten. (Alt+Z)</translation>
    </message>
    <message>
        <source>&amp;Chase camera</source>
        <translation>&amp;Verfolgerkamera</translation>
    </message>
    <message>
        <source>Glide to a randomly chosen sphere and follow it from behind; switch off to glide back home. (Alt+C)</source>
        <translation>Zu einer zufällig gewählten Kugel gleiten und ihr von hinten folgen; ausschalten, um zur Startansicht zurückzugleiten. (Alt+V)</translation>
    </message>
    <message>
        <source>&amp;Planet textures</source>
        <translation>&amp;Planetentexturen</translation>
    </message>
    <message>
        <source>Wrap positive spheres in Uranus and all others in Mars, instead of solid and wire-frame shapes. (Alt+P)</source>
        <translation>Positive Kugeln mit Uranus und alle anderen mit Mars überziehen, statt sie als Vollkörper und Drahtgitter zu zeichnen. (Alt+P)</translation>
    </message>
    <message>
        <source>Steps per fra&amp;me</source>
        <translation>Schritte pro &amp;Bild</translation>
    </message>
    <message>
        <source>Physics steps in each frame drawn: the simulation runs faster than the picture can be drawn. 1 is one step per frame, as the simulation is written. (Alt+M)</source>
        <translation>Physikalische Zeitschritte je gezeichnetem Bild: Die Simulation läuft schneller, als das Bild gezeichnet werden kann. 1 ist ein Schritt pro Bild, wie die Simulation geschrieben ist. (Alt+B)</translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation>Sp&amp;uren</translation>
    </message>
    <message>
        <source>Draw a line through every sphere&apos;s recent positions, in a colour of its own, fading with age. (Alt+T)</source>
        <translation>Eine Linie durch die letzten Positionen jeder Kugel ziehen, in einer eigenen Farbe, die mit dem Alter verblasst. (Alt+U)</translation>
    </message>
    <message>
        <source> positions</source>
        <translation> Positionen</translation>
    </message>
    <message>
        <source>How many recent positions each trail keeps (10 to 1000)</source>
        <translation>Wie viele der letzten Positionen jede Spur behält (10 bis 1000)</translation>
    </message>
    <message>
        <source>St&amp;op all spheres</source>
        <translation>Alle Kugeln st&amp;oppen</translation>
    </message>
    <message>
        <source>Set every sphere&apos;s momentum to zero; the interaction starts them moving again. (Alt+O)</source>
        <translation>Den Impuls jeder Kugel auf null setzen; die Wechselwirkung setzt sie wieder in Bewegung. (Alt+O)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop the simulation where it is, or let it run on (Space, or P wherever the focus is)</source>
        <translation>Die Simulation an Ort und Stelle anhalten oder weiterlaufen lassen (Leertaste, oder P, wo immer der Fokus ist)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Run exactly one frame while paused (.)</source>
        <translation>Während der Pause genau ein Bild weiterrechnen (.)</translation>
    </message>
    <message>
        <source>Picked sphere</source>
        <translation>Gewählte Kugel</translation>
    </message>
    <message>
        <source>Click a sphere in the view to pick it.</source>
        <translation>Klicken Sie in der Ansicht auf eine Kugel, um sie zu wählen.</translation>
    </message>
    <message>
        <source>Chase pic&amp;ked sphere</source>
        <translation>&amp;Gewählte Kugel verfolgen</translation>
    </message>
    <message>
        <source>Glide to the picked sphere and follow it, as the chase camera does, without a random pick (Alt+K). Escape lets the sphere go.</source>
        <translation>Zur gewählten Kugel gleiten und ihr folgen wie die Verfolgerkamera, ohne zufällige Wahl (Alt+G). Esc gibt die Kugel wieder frei.</translation>
    </message>
    <message>
        <source>Click a sphere to pick it, drag it to move it; drag the view to orbit, scroll to zoom, double-click for the home view; right-click to place a sphere or change one.</source>
        <translation>Kugel anklicken, um sie zu wählen, ziehen, um sie zu verschieben; Ansicht ziehen, um sie zu drehen, scrollen zum Zoomen, Doppelklick für die Startansicht; Rechtsklick, um eine Kugel zu setzen oder zu ändern.</translation>
    </message>
    <message>
        <source>Planet maps courtesy NASA/JPL-Caltech.</source>
        <translation>Planetenkarten mit freundlicher Genehmigung von NASA/JPL-Caltech.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open Scene…</source>
        <translation>Szene &amp;öffnen…</translation>
    </message>
    <message>
        <source>Open a saved scene; it goes on exactly where it was saved (Ctrl+O)</source>
        <translation>Eine gespeicherte Szene öffnen; sie läuft genau dort weiter, wo sie gespeichert wurde (Strg+O)</translation>
    </message>
    <message>
        <source>Save Sc&amp;ene…</source>
        <translation>Szene &amp;speichern…</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>Back to exactly what a freshly started Brellum shows (Ctrl+R)</source>
        <translation>Zurück zu genau dem, was ein frisch gestartetes Brellum zeigt (Strg+R)</translation>
    </message>
    <message>
        <source>&amp;Save Screenshot…</source>
        <translation>Bildschirm&amp;foto speichern…</translation>
    </message>
    <message>
        <source>Record the view, one video frame per simulation frame; choose it again to stop and finish the file (Ctrl+Shift+R)</source>
        <translation>Die Ansicht aufnehmen, ein Videobild je Simulationsbild; erneut wählen, um die Aufnahme zu beenden und die Datei abzuschließen (Strg+Umschalt+R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;tep One Frame</source>
        <translation>Ein Bild &amp;weiter</translation>
    </message>
    <message>
        <source>&amp;Home View</source>
        <translation>&amp;Startansicht</translation>
    </message>
    <message>
        <source>&amp;About Brellum</source>
        <translation>Ü&amp;ber Brellum</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Record &amp;Video…</source>
        <translation>&amp;Video aufnehmen…</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>The box and its spheres. Arrow keys orbit, plus and minus zoom, Home brings the home view back, N and Shift+N pick a sphere, Enter chases it, Escape lets it go.</source>
        <translation>Der Kasten und seine Kugeln. Die Pfeiltasten drehen, Plus und Minus zoomen, Pos1 holt die Startansicht zurück, N und Umschalt+N wählen eine Kugel, Eingabe folgt ihr, Escape lässt sie los.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Steps per frame</source>
        <translation>Schritte pro Bild</translation>
    </message>
    <message>
        <source>Trail length</source>
        <translation>Spurlänge</translation>
    </message>
    <message>
        <source>Save everything that decides what happens next (Ctrl+S)</source>
        <translation>Alles speichern, was über den weiteren Verlauf entscheidet (Strg+S)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>Beis&amp;piele</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Ein Bild zurück</translation>
    </message>
    <message>
        <source>Show the frame before, paused (,)</source>
        <translation>Das vorige Bild zeigen, angehalten (,)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The frame the view shows, from the first frame since the start, Restart or Open to the last. Moving it pauses and shows that frame as it ran.</source>
        <translation>Das Bild, das die Ansicht zeigt, vom ersten Bild seit dem Start, Neustart oder Öffnen bis zum letzten. Verschieben hält an und zeigt dieses Bild, wie es lief.</translation>
    </message>
    <message>
        <source>Drag to go back to any frame of this run</source>
        <translation>Ziehen, um zu einem beliebigen Bild dieses Laufs zurückzugehen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Ein Bild vor</translation>
    </message>
    <message>
        <source>Show the next frame, paused (.)</source>
        <translation>Das nächste Bild zeigen, angehalten (.)</translation>
    </message>
    <message>
        <source>Step &amp;Back One Frame</source>
        <translation>Ein Bild &amp;zurück</translation>
    </message>
</context>
<context>
    <name>CrashRecovery</name>
    <message>
        <source>Restore Run</source>
        <translation>Lauf wiederherstellen</translation>
    </message>
    <message>
        <source>Brellum did not close normally. Restore the run it kept at %1?</source>
        <translation>Brellum wurde nicht normal beendet. Den am %1 gesicherten Lauf wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>FieldPanel</name>
    <message>
        <source>At (%1, %2, %3): field %4 towards (%5), potential %6</source>
        <translation>Bei (%1, %2, %3): Feld %4 in Richtung (%5), Potential %6</translation>
    </message>
    <message>
        <source>Field slice</source>
        <translation>Feldschnitt</translation>
    </message>
    <message>
        <source>A plane through the box showing the field the spheres make: the potential in colours, lines of equal potential, the field&apos;s arrows</source>
        <translation>Eine Ebene durch den Kasten, die das Feld der Kugeln zeigt: das Potential in Farben, Linien gleichen Potentials, die Pfeile des Feldes</translation>
    </message>
    <message>
        <source>across x</source>
        <translation>quer zu x</translation>
    </message>
    <message>
        <source>across y</source>
        <translation>quer zu y</translation>
    </message>
    <message>
        <source>across z</source>
        <translation>quer zu z</translation>
    </message>
    <message>
        <source>Slice facing</source>
        <translation>Schnitt quer zu</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Quer zu</translation>
    </message>
    <message>
        <source>Slice position</source>
        <translation>Lage des Schnitts</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Potential in colours</source>
        <translation>Potential in Farben</translation>
    </message>
    <message>
        <source>Equipotential lines</source>
        <translation>Äquipotentiallinien</translation>
    </message>
    <message>
        <source>Field arrows</source>
        <translation>Feldpfeile</translation>
    </message>
    <message>
        <source>Direction only</source>
        <translation>Nur Richtung</translation>
    </message>
    <message>
        <source>Colours about the plane&apos;s mean</source>
        <translation>Farben um den Mittelwert der Ebene</translation>
    </message>
    <message>
        <source>Colours: blue %1, white %2, red %3 (potential)</source>
        <translation>Farben: blau %1, weiß %2, rot %3 (Potential)</translation>
    </message>
    <message>
        <source>Field lines and colours</source>
        <translation>Feldlinien und Farben</translation>
    </message>
    <message>
        <source>Field lines of the picked sphere</source>
        <translation>Feldlinien der gewählten Kugel</translation>
    </message>
    <message>
        <source>Lines along the field from the picked sphere, ending at a sphere, at a wall or after three box widths, with arrowheads along the field</source>
        <translation>Linien entlang des Feldes von der gewählten Kugel aus, die an einer Kugel, an einer Wand oder nach drei Kastenbreiten enden, mit Pfeilspitzen in Feldrichtung</translation>
    </message>
    <message>
        <source>Number of field lines</source>
        <translation>Anzahl der Feldlinien</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>push</source>
        <translation>Stoß</translation>
    </message>
    <message>
        <source>kinetic energy</source>
        <translation>kinetischer Energie</translation>
    </message>
    <message>
        <source>Colour spheres by</source>
        <translation>Kugeln färben nach</translation>
    </message>
    <message>
        <source>The plain look&apos;s spheres coloured by a property, with a legend at the view&apos;s left edge</source>
        <translation>Die Kugeln der schlichten Darstellung nach einer Eigenschaft gefärbt, mit einer Legende am linken Rand der Ansicht</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Färben nach</translation>
    </message>
    <message>
        <source>each frame&apos;s</source>
        <translation>des einzelnen Bildes</translation>
    </message>
    <message>
        <source>the run&apos;s so far</source>
        <translation>des bisherigen Laufs</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>Colour range</source>
        <translation>Farbbereich</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Colour range from</source>
        <translation>Farbbereich von</translation>
    </message>
    <message>
        <source>Colour range to</source>
        <translation>Farbbereich bis</translation>
    </message>
    <message>
        <source>From, to</source>
        <translation>Von, bis</translation>
    </message>
    <message>
        <source>The range must run from a lower to a higher number.</source>
        <translation>Der Bereich muss von einer kleineren zu einer größeren Zahl reichen.</translation>
    </message>
    <message>
        <source>Colours from %1 to %2</source>
        <translation>Farben von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>PlotsPanel</name>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Geschwindigkeiten</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Ladungen</translation>
    </message>
    <message>
        <source>Save Data as CSV…</source>
        <translation>Daten als CSV speichern…</translation>
    </message>
    <message>
        <source>speed, box units per step</source>
        <translation>Geschwindigkeit, Kasteneinheiten pro Schritt</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>The plot&apos;s data could not be saved to %1: %2. Any file that was there is unchanged.</source>
        <translation>Die Daten des Diagramms ließen sich nicht in %1 speichern: %2. Eine dort vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Save Plot Data</source>
        <translation>Diagrammdaten speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>How many spheres move at each speed, as bars</source>
        <translation>Wie viele Kugeln sich mit welcher Geschwindigkeit bewegen, als Balken</translation>
    </message>
    <message>
        <source>How many spheres carry each charge, as bars</source>
        <translation>Wie viele Kugeln welche Ladung tragen, als Balken</translation>
    </message>
    <message>
        <source>K, kinetic</source>
        <translation>K, kinetisch</translation>
    </message>
    <message>
        <source>U, potential</source>
        <translation>U, potentiell</translation>
    </message>
    <message>
        <source>E = K + U</source>
        <translation>E = K + U</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>The kinetic, potential and total energy after every step, as three lines</source>
        <translation>Die kinetische, potentielle und gesamte Energie nach jedem Schritt, als drei Linien</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>spheres</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Sphere %1, charge %2
position %3
momentum %4
push %5</source>
        <translation>Kugel %1, Ladung %2
Ort %3
Impuls %4
Kraft %5</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Brellum %1&lt;/h3&gt;&lt;p&gt;Up to 300 charged spheres in a box, simulated and drawn in 3D, exactly and in real time.&lt;/p&gt;&lt;p&gt;Planet maps of Uranus and Mars: Courtesy NASA/JPL-Caltech.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Brellum %1&lt;/h3&gt;&lt;p&gt;Bis zu 300 geladene Kugeln in einem Kasten, exakt und in Echtzeit simuliert und in 3D dargestellt.&lt;/p&gt;&lt;p&gt;Planetenkarten von Uranus und Mars: mit freundlicher Genehmigung von NASA/JPL-Caltech.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RunFileCommands</name>
    <message>
        <source>Save R&amp;un…</source>
        <translation>&amp;Lauf speichern…</translation>
    </message>
    <message>
        <source>Export Tra&amp;jectory…</source>
        <translation>&amp;Trajektorie exportieren…</translation>
    </message>
    <message>
        <source>The window is closed.</source>
        <translation>Das Fenster ist geschlossen.</translation>
    </message>
    <message>
        <source>The run could not be saved: %1. Any file that was there is unchanged.</source>
        <translation>Der Lauf ließ sich nicht speichern: %1. Eine dort vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The trajectory could not be written: %1. Any file that was there is unchanged.</source>
        <translation>Die Trajektorie ließ sich nicht schreiben: %1. Eine dort vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Save Run</source>
        <translation>Lauf speichern</translation>
    </message>
    <message>
        <source>Brellum runs (*.json)</source>
        <translation>Brellum-Läufe (*.json)</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Trajektorie exportieren</translation>
    </message>
    <message>
        <source>From frame</source>
        <translation>Ab Bild</translation>
    </message>
    <message>
        <source>To frame</source>
        <translation>Bis Bild</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source> frames</source>
        <translation> Bilder</translation>
    </message>
    <message>
        <source>Extended XYZ (*.xyz)</source>
        <translation>Erweitertes XYZ (*.xyz)</translation>
    </message>
</context>
<context>
    <name>SceneCommands</name>
    <message>
        <source>The window is closed.</source>
        <translation>Das Fenster ist geschlossen.</translation>
    </message>
    <message>
        <source>Cannot open the scene %1</source>
        <translation>Die Szene lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The scene could not be saved to %1: %2. Any file that was there is unchanged.</source>
        <translation>Die Szene ließ sich nicht in %1 speichern: %2. Eine dort vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>No recent scenes</source>
        <translation>Keine zuletzt geöffneten Szenen</translation>
    </message>
    <message>
        <source>%1 — Brellum</source>
        <translation>%1 — Brellum</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Brellum scenes (*.json)</source>
        <translation>Brellum-Szenen (*.json)</translation>
    </message>
    <message>
        <source>About This Scene</source>
        <translation>Über diese Szene</translation>
    </message>
    <message>
        <source>No examples were found in %1</source>
        <translation>In %1 wurden keine Beispiele gefunden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Cannot open the run %1</source>
        <translation>Der Lauf lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Brellum scenes and runs (*.json);;All files (*)</source>
        <translation>Brellum-Szenen und -Läufe (*.json);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SphereEditing</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearb&amp;eiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Delete Picked Sphere</source>
        <translation>Gewählte Kugel &amp;löschen</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>Rückgängig-Verlauf</translation>
    </message>
    <message>
        <source>&lt;start&gt;</source>
        <translation>&lt;Anfang&gt;</translation>
    </message>
    <message>
        <source>Undo &amp;History</source>
        <translation>Rückgängig-&amp;Verlauf</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>The picked sphere&apos;s charge, -5 to +5; 0 is a neutral tracer that feels no field and makes none</source>
        <translation>Die Ladung der gewählten Kugel, −5 bis +5; 0 ist ein neutrales Teilchen, das kein Feld spürt und keines erzeugt</translation>
    </message>
    <message>
        <source>Momentum x</source>
        <translation>Impuls x</translation>
    </message>
    <message>
        <source>Momentum y</source>
        <translation>Impuls y</translation>
    </message>
    <message>
        <source>Momentum z</source>
        <translation>Impuls z</translation>
    </message>
    <message>
        <source>The picked sphere&apos;s momentum: its displacement in one step</source>
        <translation>Der Impuls der gewählten Kugel: ihre Verschiebung in einem Schritt</translation>
    </message>
    <message>
        <source>Moment&amp;um</source>
        <translation>&amp;Impuls</translation>
    </message>
    <message>
        <source>Sphere %1</source>
        <translation>Kugel %1</translation>
    </message>
    <message>
        <source>&amp;Charge</source>
        <translation>&amp;Ladung</translation>
    </message>
    <message>
        <source>&amp;Delete Sphere</source>
        <translation>Kugel l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Add Sphere Here</source>
        <translation>Kugel hier &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Charge %1</source>
        <translation>Ladung %1</translation>
    </message>
    <message>
        <source>Char&amp;ge</source>
        <translation>Ladu&amp;ng</translation>
    </message>
</context>
<context>
    <name>StatusReadout</name>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message numerus="yes">
        <source>%1 frames/s   %2 steps/s   interaction %3 ms/frame   %Ln spheres   energy K %4  U %5  E %6</source>
        <translation>
            <numerusform>%1 Bilder/s   %2 Schritte/s   Wechselwirkung %3 ms/Bild   %Ln Kugel   Energie K %4  U %5  E %6</numerusform>
            <numerusform>%1 Bilder/s   %2 Schritte/s   Wechselwirkung %3 ms/Bild   %Ln Kugeln   Energie K %4  U %5  E %6</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
</context>
<context>
    <name>VideoRecording</name>
    <message>
        <source>A video is being recorded already.</source>
        <translation>Es wird bereits ein Video aufgenommen.</translation>
    </message>
    <message>
        <source>The window is closed.</source>
        <translation>Das Fenster ist geschlossen.</translation>
    </message>
    <message>
        <source>Cannot record %1</source>
        <translation>Aufnahme nicht möglich: %1</translation>
    </message>
    <message>
        <source>The video could not be finished: %1</source>
        <translation>Das Video ließ sich nicht abschließen: %1</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The simulation goes on.</source>
        <translation>Aufnahme abgebrochen: %1. Die Simulation läuft weiter.</translation>
    </message>
    <message>
        <source>● REC %1:%2</source>
        <translation>● AUFN %1:%2</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4);;Animated WebP pictures (*.webp)</source>
        <translation>MP4-Videos (*.mp4);;Animierte WebP-Bilder (*.webp)</translation>
    </message>
    <message>
        <source>Stop &amp;Video Recording</source>
        <translation>&amp;Videoaufnahme beenden</translation>
    </message>
    <message>
        <source>Record &amp;Video…</source>
        <translation>&amp;Video aufnehmen…</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Let the Picked Sphere Go</source>
        <translation>Gewählte Kugel freigeben</translation>
    </message>
    <message>
        <source>Click a sphere in the view to pick it.</source>
        <translation>Klicken Sie in der Ansicht auf eine Kugel, um sie zu wählen.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Bildschirmfoto speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The screenshot could not be written to %1.</source>
        <translation>Das Bildschirmfoto ließ sich nicht nach %1 schreiben.</translation>
    </message>
    <message>
        <source>About Brellum</source>
        <translation>Über Brellum</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+A, Alt+S, Alt+R, Alt+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;arrow length, interaction strength, sphere radius, number of spheres (then the arrow keys)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+C, Alt+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chase camera, planet textures&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stop all spheres&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+K&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chase the picked sphere&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;steps per frame&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;trails&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;to the view; there the arrow keys orbit, + and − zoom, Home brings the home view back, N and Shift+N pick the next and the previous sphere, Enter chases the picked one&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Drag, wheel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;orbit and zoom the home view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Double-click&lt;/b&gt;&lt;/td&gt;&lt;td&gt;home view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Click&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pick a sphere&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+L, Alt+S, Alt+R, Alt+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pfeillänge, Wechselwirkungsstärke, Kugelradius, Anzahl der Kugeln (dann die Pfeiltasten)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+V, Alt+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Verfolgerkamera, Planetentexturen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;alle Kugeln stoppen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+G&lt;/b&gt;&lt;/td&gt;&lt;td&gt;der gewählten Kugel folgen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Schritte pro Bild&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+U&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Spuren&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zur Ansicht; dort drehen die Pfeiltasten, + und − zoomen, Pos1 holt die Startansicht zurück, N und Umschalt+N wählen die nächste und die vorige Kugel, Eingabe folgt der gewählten&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ziehen, Mausrad&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Startansicht drehen und zoomen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Doppelklick&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Startansicht&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Klick&lt;/b&gt;&lt;/td&gt;&lt;td&gt;eine Kugel wählen&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
</context>
</TS>
