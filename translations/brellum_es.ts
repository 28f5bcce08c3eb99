<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Brellum</name>
    <message>
        <source>cannot read the window description %1</source>
        <translation>no se puede leer la descripción de la ventana %1</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>no se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>%1 has no BrellumArena named &apos;arena&apos;</source>
        <translation>%1 no tiene ninguna BrellumArena llamada «arena»</translation>
    </message>
    <message>
        <source>cannot create an OpenGL context</source>
        <translation>no se puede crear un contexto OpenGL</translation>
    </message>
    <message>
        <source>the OpenGL context has no fixed-function pipeline</source>
        <translation>el contexto OpenGL no tiene canalización de función fija</translation>
    </message>
    <message>
        <source>cannot make the OpenGL context current</source>
        <translation>no se puede activar el contexto OpenGL</translation>
    </message>
    <message>
        <source>the window has no control named &apos;%1&apos;</source>
        <translation>la ventana no tiene ningún control llamado «%1»</translation>
    </message>
    <message>
        <source>the control &apos;%1&apos; is not a %2</source>
        <translation>el control «%1» no es un %2</translation>
    </message>
    <message>
        <source>the control &apos;%1&apos; is not connected to the arena&apos;s %2</source>
        <translation>el control «%1» no está conectado a %2 de la arena</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
</context>
<context>
    <name>BrellumArena</name>
    <message>
        <source>Trails On</source>
        <translation>Estelas activadas</translation>
    </message>
    <message>
        <source>Trails Off</source>
        <translation>Estelas desactivadas</translation>
    </message>
    <message>
        <source>Trail Length</source>
        <translation>Longitud de las estelas</translation>
    </message>
    <message>
        <source>Arrow Length</source>
        <translation>Longitud de las flechas</translation>
    </message>
    <message>
        <source>Interaction Strength</source>
        <translation>Intensidad de la interacción</translation>
    </message>
    <message>
        <source>Sphere Radius</source>
        <translation>Radio de las esferas</translation>
    </message>
    <message>
        <source>Number of Spheres</source>
        <translation>Número de esferas</translation>
    </message>
    <message>
        <source>Chase Camera</source>
        <translation>Cámara de persecución</translation>
    </message>
    <message>
        <source>Planet Textures</source>
        <translation>Texturas de planetas</translation>
    </message>
    <message>
        <source>Stop All Spheres</source>
        <translation>Detener todas las esferas</translation>
    </message>
    <message>
        <source>Steps per Frame</source>
        <translation>Pasos por fotograma</translation>
    </message>
    <message>
        <source>Add Sphere</source>
        <translation>Añadir esfera</translation>
    </message>
    <message>
        <source>Delete Sphere</source>
        <translation>Eliminar esfera</translation>
    </message>
    <message>
        <source>Move Sphere</source>
        <translation>Mover esfera</translation>
    </message>
    <message>
        <source>Change Charge</source>
        <translation>Cambiar carga</translation>
    </message>
    <message>
        <source>Change Momentum</source>
        <translation>Cambiar momento</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Abrir escena</translation>
    </message>
    <message>
        <source>Play from Frame %1</source>
        <translation>Continuar desde el fotograma %1</translation>
    </message>
    <message>
        <source>New Branch at Frame %1</source>
        <translation>Nueva rama en el fotograma %1</translation>
    </message>
    <message>
        <source>Open Run</source>
        <translation>Abrir ejecución</translation>
    </message>
</context>
<context>
    <name>BrellumCommandLine</name>
    <message>
        <source>Brellum: up to 300 charged spheres in a box, simulated and drawn in 3D.</source>
        <translation>Brellum: hasta 300 esferas cargadas en una caja, simuladas y dibujadas en 3D.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>A saved scene to open instead of the fresh start.</source>
        <translation>Una escena guardada que se abre en lugar del inicio desde cero.</translation>
    </message>
    <message>
        <source>[scene]</source>
        <translation>[escena]</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (consulte --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: one scene at most (try --help)</source>
        <translation>argumento inesperado «%1»: una escena como máximo (consulte --help)</translation>
    </message>
</context>
<context>
    <name>BrellumWindow</name>
    <message>
        <source>&amp;Arrow length</source>
        <translation>&amp;Longitud de las flechas</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Length of the arrows that show each sphere&apos;s push (0 to 20). Does not change the physics. (Alt+A)</source>
        <translation>Longitud de las flechas que muestran la fuerza sobre cada esfera (0 a 20). No cambia la física. (Alt+L)</translation>
    </message>
    <message>
        <source>Interaction &amp;strength</source>
        <translation>&amp;Intensidad de la interacción</translation>
    </message>
    <message>
        <source>How strongly the spheres push and pull each other (0 to 100). 0 switches the interaction off. (Alt+S)</source>
        <translation>Con qué fuerza se repelen y se atraen las esferas (0 a 100). 0 desactiva la interacción. (Alt+I)</translation>
    </message>
    <message>
        <source>Sphere &amp;radius</source>
        <translation>&amp;Radio de las esferas</translation>
    </message>
    <message>
        <source>Radius with which every sphere is drawn (0.1 to 5). Does not change the physics. (Alt+R)</source>
        <translation>Radio con el que se dibuja cada esfera (0,1 a 5). No cambia la física. (Alt+R)</translation>
    </message>
    <message>
        <source>&amp;Number of spheres</source>
        <translation>&amp;Número de esferas</translation>
    </message>
    <message>
        <source>How many spheres are in the box (1 to 300). New spheres are added at the end; lowering the count removes the newest. (Alt+N)</source>
        <translation>Cuántas esferas hay en la caja (1 a 300). Las nuevas se añaden al final; al reducir el número se quitan las más recientes. (Alt+N)</translation>
    </message>
    <message>
        <source>&amp;Chase camera</source>
        <translation>&amp;Cámara de persecución</translation>
    </message>
    <message>
        <source>Glide to a randomly chosen sphere and follow it from behind; switch off to glide back home. (Alt+C)</source>
        <translation>Deslizarse hasta una esfera elegida al azar y seguirla desde atrás; desactívela para volver a la vista inicial. (Alt+C)</translation>
    </message>
    <message>
        <source>&amp;Planet textures</source>
        <translation>&amp;Texturas de planetas</translation>
    </message>
    <message>
        <source>Wrap positive spheres in Uranus and all others in Mars, instead of solid and wire-frame shapes. (Alt+P)</source>
        <translation>Envolver las esferas positivas con Urano y las demás con Marte, en lugar de formas sólidas y de alambre. (Alt+T)</translation>
    </message>
    <message>
        <source>Steps per fra&amp;me</source>
        <translation>&amp;Pasos por fotograma</translation>
    </message>
    <message>
        <source>Physics steps in each frame drawn: the simulation runs faster than the picture can be drawn. 1 is one step per frame, as the simulation is written. (Alt+M)</source>
        <translation>Pasos de tiempo físicos en cada fotograma dibujado: la simulación avanza más deprisa de lo que se puede dibujar la imagen. 1 es un paso por fotograma, tal como está escrita la simulación. (Alt+P)</translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation>&amp;Estelas</translation>
    </message>
    <message>
        <source>Draw a line through every sphere&apos;s recent positions, in a colour of its own, fading with age. (Alt+T)</source>
        <translation>Trazar una línea por las posiciones recientes de cada esfera, en un color propio, que se desvanece con el tiempo. (Alt+E)</translation>
    </message>
    <message>
        <source> positions</source>
        <translation> posiciones</translation>
    </message>
    <message>
        <source>How many recent positions each trail keeps (10 to 1000)</source>
        <translation>Cuántas posiciones recientes guarda cada estela (10 a 1000)</translation>
    </message>
    <message>
        <source>St&amp;op all spheres</source>
        <translation>&amp;Detener todas las esferas</translation>
    </message>
    <message>
        <source>Set every sphere&apos;s momentum to zero; the interaction starts them moving again. (Alt+O)</source>
        <translation>Poner a cero el momento lineal de cada esfera; la interacción las vuelve a poner en movimiento. (Alt+D)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop the simulation where it is, or let it run on (Space, or P wherever the focus is)</source>
        <translation>Detener la simulación donde está o dejar que continúe (Espacio, o P esté donde esté el foco)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Run exactly one frame while paused (.)</source>
        <translation>Calcular exactamente un fotograma durante la pausa (.)</translation>
    </message>
    <message>
        <source>Picked sphere</source>
        <translation>Esfera elegida</translation>
    </message>
    <message>
        <source>Click a sphere in the view to pick it.</source>
        <translation>Haga clic en una esfera de la vista para elegirla.</translation>
    </message>
    <message>
        <source>Chase pic&amp;ked sphere</source>
        <translation>&amp;Seguir la esfera elegida</translation>
    </message>
    <message>
        <source>Glide to the picked sphere and follow it, as the chase camera does, without a random pick (Alt+K). Escape lets the sphere go.</source>
        <translation>Deslizarse hasta la esfera elegida y seguirla, como hace la cámara de persecución, sin elegir al azar (Alt+S). Escape suelta la esfera.</translation>
    </message>
    <message>
        <source>Click a sphere to pick it, drag it to move it; drag the view to orbit, scroll to zoom, double-click for the home view; right-click to place a sphere or change one.</source>
        <translation>Haga clic en una esfera para elegirla y arrástrela para moverla; arrastre la vista para girar, use la rueda para acercar o alejar y haga doble clic para la vista inicial; clic derecho para colocar una esfera o cambiarla.</translation>
    </message>
    <message>
        <source>Planet maps courtesy NASA/JPL-Caltech.</source>
        <translation>Mapas de los planetas por cortesía de NASA/JPL-Caltech.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Open Scene…</source>
        <translation>&amp;Abrir escena…</translation>
    </message>
    <message>
        <source>Open a saved scene; it goes on exactly where it was saved (Ctrl+O)</source>
        <translation>Abrir una escena guardada; continúa exactamente donde se guardó (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save Sc&amp;ene…</source>
        <translation>&amp;Guardar escena…</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <source>Back to exactly what a freshly started Brellum shows (Ctrl+R)</source>
        <translation>Volver exactamente a lo que muestra Brellum recién iniciado (Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;Save Screenshot…</source>
        <translation>Guardar &amp;captura de pantalla…</translation>
    </message>
    <message>
        <source>Record the view, one video frame per simulation frame; choose it again to stop and finish the file (Ctrl+Shift+R)</source>
        <translation>Grabar la vista, un fotograma de vídeo por fotograma de simulación; elíjalo de nuevo para detener y terminar el archivo (Ctrl+Mayús+R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>S&amp;tep One Frame</source>
        <translation>Avanzar un &amp;fotograma</translation>
    </message>
    <message>
        <source>&amp;Home View</source>
        <translation>Vista &amp;inicial</translation>
    </message>
    <message>
        <source>&amp;About Brellum</source>
        <translation>Acerca &amp;de Brellum</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>Record &amp;Video…</source>
        <translation>Grabar ví&amp;deo…</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>The box and its spheres. Arrow keys orbit, plus and minus zoom, Home brings the home view back, N and Shift+N pick a sphere, Enter chases it, Escape lets it go.</source>
        <translation>La caja y sus esferas. Las flechas giran la vista, más y menos acercan y alejan, Inicio devuelve la vista inicial, N y Mayús+N eligen una esfera, Intro la sigue, Escape la suelta.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Steps per frame</source>
        <translation>Pasos por fotograma</translation>
    </message>
    <message>
        <source>Trail length</source>
        <translation>Longitud de las estelas</translation>
    </message>
    <message>
        <source>Save everything that decides what happens next (Ctrl+S)</source>
        <translation>Guardar todo lo que decide lo que pasa después (Ctrl+S)</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>Show the frame before, paused (,)</source>
        <translation>Mostrar el fotograma anterior, en pausa (,)</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>The frame the view shows, from the first frame since the start, Restart or Open to the last. Moving it pauses and shows that frame as it ran.</source>
        <translation>El fotograma que muestra la vista, desde el primero tras el inicio, Reiniciar o Abrir hasta el último. Moverlo pausa y muestra ese fotograma tal como se ejecutó.</translation>
    </message>
    <message>
        <source>Drag to go back to any frame of this run</source>
        <translation>Arrastre para volver a cualquier fotograma de esta ejecución</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>Show the next frame, paused (.)</source>
        <translation>Mostrar el fotograma siguiente, en pausa (.)</translation>
    </message>
    <message>
        <source>Step &amp;Back One Frame</source>
        <translation>&amp;Retroceder un fotograma</translation>
    </message>
</context>
<context>
    <name>CrashRecovery</name>
    <message>
        <source>Restore Run</source>
        <translation>Restaurar simulación</translation>
    </message>
    <message>
        <source>Brellum did not close normally. Restore the run it kept at %1?</source>
        <translation>Brellum no se cerró correctamente. ¿Restaurar la simulación guardada el %1?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>FieldPanel</name>
    <message>
        <source>At (%1, %2, %3): field %4 towards (%5), potential %6</source>
        <translation>En (%1, %2, %3): campo %4 hacia (%5), potencial %6</translation>
    </message>
    <message>
        <source>Field slice</source>
        <translation>Corte del campo</translation>
    </message>
    <message>
        <source>A plane through the box showing the field the spheres make: the potential in colours, lines of equal potential, the field&apos;s arrows</source>
        <translation>Un plano a través de la caja que muestra el campo de las esferas: el potencial en colores, las líneas equipotenciales, las flechas del campo</translation>
    </message>
    <message>
        <source>across x</source>
        <translation>perpendicular a x</translation>
    </message>
    <message>
        <source>across y</source>
        <translation>perpendicular a y</translation>
    </message>
    <message>
        <source>across z</source>
        <translation>perpendicular a z</translation>
    </message>
    <message>
        <source>Slice facing</source>
        <translation>Corte perpendicular a</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Perpendicular a</translation>
    </message>
    <message>
        <source>Slice position</source>
        <translation>Posición del corte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Potential in colours</source>
        <translation>Potencial en colores</translation>
    </message>
    <message>
        <source>Equipotential lines</source>
        <translation>Líneas equipotenciales</translation>
    </message>
    <message>
        <source>Field arrows</source>
        <translation>Flechas del campo</translation>
    </message>
    <message>
        <source>Direction only</source>
        <translation>Solo la dirección</translation>
    </message>
    <message>
        <source>Colours about the plane&apos;s mean</source>
        <translation>Colores en torno a la media del plano</translation>
    </message>
    <message>
        <source>Colours: blue %1, white %2, red %3 (potential)</source>
        <translation>Colores: azul %1, blanco %2, rojo %3 (potencial)</translation>
    </message>
    <message>
        <source>Field lines and colours</source>
        <translation>Líneas de campo y colores</translation>
    </message>
    <message>
        <source>Field lines of the picked sphere</source>
        <translation>Líneas de campo de la esfera elegida</translation>
    </message>
    <message>
        <source>Lines along the field from the picked sphere, ending at a sphere, at a wall or after three box widths, with arrowheads along the field</source>
        <translation>Líneas a lo largo del campo desde la esfera elegida, que terminan en una esfera, en una pared o tras tres anchos de la caja, con puntas de flecha en el sentido del campo</translation>
    </message>
    <message>
        <source>Number of field lines</source>
        <translation>Número de líneas de campo</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>la carga</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>la velocidad</translation>
    </message>
    <message>
        <source>push</source>
        <translation>el empuje</translation>
    </message>
    <message>
        <source>kinetic energy</source>
        <translation>la energía cinética</translation>
    </message>
    <message>
        <source>Colour spheres by</source>
        <translation>Colorear las esferas según</translation>
    </message>
    <message>
        <source>The plain look&apos;s spheres coloured by a property, with a legend at the view&apos;s left edge</source>
        <translation>Las esferas del aspecto sencillo coloreadas según una propiedad, con una leyenda en el borde izquierdo de la vista</translation>
    </message>
    <message>
        <source>Colour by</source>
        <translation>Colorear según</translation>
    </message>
    <message>
        <source>each frame&apos;s</source>
        <translation>de cada fotograma</translation>
    </message>
    <message>
        <source>the run&apos;s so far</source>
        <translation>de la ejecución hasta ahora</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>Colour range</source>
        <translation>Rango de colores</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Colour range from</source>
        <translation>Rango de colores desde</translation>
    </message>
    <message>
        <source>Colour range to</source>
        <translation>Rango de colores hasta</translation>
    </message>
    <message>
        <source>From, to</source>
        <translation>Desde, hasta</translation>
    </message>
    <message>
        <source>The range must run from a lower to a higher number.</source>
        <translation>El rango debe ir de un número menor a uno mayor.</translation>
    </message>
    <message>
        <source>Colours from %1 to %2</source>
        <translation>Colores de %1 a %2</translation>
    </message>
</context>
<context>
    <name>PlotsPanel</name>
    <message>
        <source>Plots</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>step</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>Save Data as CSV…</source>
        <translation>Guardar datos como CSV…</translation>
    </message>
    <message>
        <source>speed, box units per step</source>
        <translation>velocidad, unidades de caja por paso</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>The plot&apos;s data could not be saved to %1: %2. Any file that was there is unchanged.</source>
        <translation>No se pudieron guardar los datos de la gráfica en %1: %2. El archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <source>Save Plot Data</source>
        <translation>Guardar datos de la gráfica</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>How many spheres move at each speed, as bars</source>
        <translation>Cuántas esferas se mueven a cada velocidad, como barras</translation>
    </message>
    <message>
        <source>How many spheres carry each charge, as bars</source>
        <translation>Cuántas esferas llevan cada carga, como barras</translation>
    </message>
    <message>
        <source>K, kinetic</source>
        <translation>K, cinética</translation>
    </message>
    <message>
        <source>U, potential</source>
        <translation>U, potencial</translation>
    </message>
    <message>
        <source>E = K + U</source>
        <translation>E = K + U</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energía</translation>
    </message>
    <message>
        <source>The kinetic, potential and total energy after every step, as three lines</source>
        <translation>Las energías cinética, potencial y total tras cada paso, en tres líneas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>spheres</source>
        <translation>esferas</translation>
    </message>
    <message>
        <source>Sphere %1, charge %2
position %3
momentum %4
push %5</source>
        <translation>Esfera %1, carga %2
posición %3
momento %4
fuerza %5</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Brellum %1&lt;/h3&gt;&lt;p&gt;Up to 300 charged spheres in a box, simulated and drawn in 3D, exactly and in real time.&lt;/p&gt;&lt;p&gt;Planet maps of Uranus and Mars: Courtesy NASA/JPL-Caltech.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Brellum %1&lt;/h3&gt;&lt;p&gt;Hasta 300 esferas cargadas en una caja, simuladas con exactitud y en tiempo real, y dibujadas en 3D.&lt;/p&gt;&lt;p&gt;Mapas de Urano y Marte: por cortesía de NASA/JPL-Caltech.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RunFileCommands</name>
    <message>
        <source>Save R&amp;un…</source>
        <translation>Guardar e&amp;jecución…</translation>
    </message>
    <message>
        <source>Export Tra&amp;jectory…</source>
        <translation>Exportar &amp;trayectoria…</translation>
    </message>
    <message>
        <source>The window is closed.</source>
        <translation>La ventana está cerrada.</translation>
    </message>
    <message>
        <source>The run could not be saved: %1. Any file that was there is unchanged.</source>
        <translation>No se pudo guardar la ejecución: %1. Cualquier archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <source>The trajectory could not be written: %1. Any file that was there is unchanged.</source>
        <translation>No se pudo escribir la trayectoria: %1. Cualquier archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <source>Save Run</source>
        <translation>Guardar ejecución</translation>
    </message>
    <message>
        <source>Brellum runs (*.json)</source>
        <translation>Ejecuciones de Brellum (*.json)</translation>
    </message>
    <message>
        <source>Export Trajectory</source>
        <translation>Exportar trayectoria</translation>
    </message>
    <message>
        <source>From frame</source>
        <translation>Desde el fotograma</translation>
    </message>
    <message>
        <source>To frame</source>
        <translation>Hasta el fotograma</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source> frames</source>
        <translation> fotogramas</translation>
    </message>
    <message>
        <source>Extended XYZ (*.xyz)</source>
        <translation>XYZ extendido (*.xyz)</translation>
    </message>
</context>
<context>
    <name>SceneCommands</name>
    <message>
        <source>The window is closed.</source>
        <translation>La ventana está cerrada.</translation>
    </message>
    <message>
        <source>Cannot open the scene %1</source>
        <translation>No se puede abrir la escena: %1</translation>
    </message>
    <message>
        <source>The scene could not be saved to %1: %2. Any file that was there is unchanged.</source>
        <translation>No se pudo guardar la escena en %1: %2. El archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <source>No recent scenes</source>
        <translation>No hay escenas recientes</translation>
    </message>
    <message>
        <source>%1 — Brellum</source>
        <translation>%1 — Brellum</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Abrir escena</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Guardar escena</translation>
    </message>
    <message>
        <source>Brellum scenes (*.json)</source>
        <translation>Escenas de Brellum (*.json)</translation>
    </message>
    <message>
        <source>About This Scene</source>
        <translation>Acerca de esta escena</translation>
    </message>
    <message>
        <source>No examples were found in %1</source>
        <translation>No se encontraron ejemplos en %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cannot open the run %1</source>
        <translation>No se puede abrir la ejecución %1</translation>
    </message>
    <message>
        <source>Brellum scenes and runs (*.json);;All files (*)</source>
        <translation>Escenas y ejecuciones de Brellum (*.json);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>SphereEditing</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Edici&amp;ón</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Delete Picked Sphere</source>
        <translation>&amp;Eliminar la esfera elegida</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>&lt;start&gt;</source>
        <translation>&lt;inicio&gt;</translation>
    </message>
    <message>
        <source>Undo &amp;History</source>
        <translation>&amp;Historial de cambios</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>The picked sphere&apos;s charge, -5 to +5; 0 is a neutral tracer that feels no field and makes none</source>
        <translation>La carga de la esfera elegida, de −5 a +5; 0 es un trazador neutro que ni siente ni crea campo</translation>
    </message>
    <message>
        <source>Momentum x</source>
        <translation>Momento x</translation>
    </message>
    <message>
        <source>Momentum y</source>
        <translation>Momento y</translation>
    </message>
    <message>
        <source>Momentum z</source>
        <translation>Momento z</translation>
    </message>
    <message>
        <source>The picked sphere&apos;s momentum: its displacement in one step</source>
        <translation>El momento de la esfera elegida: su desplazamiento en un paso</translation>
    </message>
    <message>
        <source>Moment&amp;um</source>
        <translation>Mo&amp;mento</translation>
    </message>
    <message>
        <source>Sphere %1</source>
        <translation>Esfera %1</translation>
    </message>
    <message>
        <source>&amp;Charge</source>
        <translation>&amp;Carga</translation>
    </message>
    <message>
        <source>&amp;Delete Sphere</source>
        <translation>&amp;Eliminar esfera</translation>
    </message>
    <message>
        <source>&amp;Add Sphere Here</source>
        <translation>&amp;Añadir una esfera aquí</translation>
    </message>
    <message>
        <source>Charge %1</source>
        <translation>Carga %1</translation>
    </message>
    <message>
        <source>Char&amp;ge</source>
        <translation>Car&amp;ga</translation>
    </message>
</context>
<context>
    <name>StatusReadout</name>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message numerus="yes">
        <source>%1 frames/s   %2 steps/s   interaction %3 ms/frame   %Ln spheres   energy K %4  U %5  E %6</source>
        <translation>
            <numerusform>%1 fotogramas/s   %2 pasos/s   interacción %3 ms/fotograma   %Ln esfera   energía K %4  U %5  E %6</numerusform>
            <numerusform>%1 fotogramas/s   %2 pasos/s   interacción %3 ms/fotograma   %Ln esferas   energía K %4  U %5  E %6</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Fotograma %1 de %2</translation>
    </message>
</context>
<context>
    <name>VideoRecording</name>
    <message>
        <source>A video is being recorded already.</source>
        <translation>Ya se está grabando un vídeo.</translation>
    </message>
    <message>
        <source>The window is closed.</source>
        <translation>La ventana está cerrada.</translation>
    </message>
    <message>
        <source>Cannot record %1</source>
        <translation>No se puede grabar: %1</translation>
    </message>
    <message>
        <source>The video could not be finished: %1</source>
        <translation>No se pudo terminar el vídeo: %1</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Recording stopped: %1. The simulation goes on.</source>
        <translation>Grabación detenida: %1. La simulación continúa.</translation>
    </message>
    <message>
        <source>● REC %1:%2</source>
        <translation>● GRAB %1:%2</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4);;Animated WebP pictures (*.webp)</source>
        <translation>Vídeos MP4 (*.mp4);;Imágenes WebP animadas (*.webp)</translation>
    </message>
    <message>
        <source>Stop &amp;Video Recording</source>
        <translation>&amp;Detener la grabación de vídeo</translation>
    </message>
    <message>
        <source>Record &amp;Video…</source>
        <translation>Grabar ví&amp;deo…</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Let the Picked Sphere Go</source>
        <translation>Soltar la esfera elegida</translation>
    </message>
    <message>
        <source>Click a sphere in the view to pick it.</source>
        <translation>Haga clic en una esfera de la vista para elegirla.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Guardar captura de pantalla</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The screenshot could not be written to %1.</source>
        <translation>No se pudo escribir la captura de pantalla en %1.</translation>
    </message>
    <message>
        <source>About Brellum</source>
        <translation>Acerca de Brellum</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+A, Alt+S, Alt+R, Alt+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;arrow length, interaction strength, sphere radius, number of spheres (then the arrow keys)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+C, Alt+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chase camera, planet textures&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stop all spheres&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+K&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chase the picked sphere&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;steps per frame&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;trails&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;to the view; there the arrow keys orbit, + and − zoom, Home brings the home view back, N and Shift+N pick the next and the previous sphere, Enter chases the picked one&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Drag, wheel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;orbit and zoom the home view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Double-click&lt;/b&gt;&lt;/td&gt;&lt;td&gt;home view&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Click&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pick a sphere&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+L, Alt+I, Alt+R, Alt+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;longitud de las flechas, intensidad de la interacción, radio de las esferas, número de esferas (luego las teclas de flecha)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+C, Alt+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;cámara de persecución, texturas de planetas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+D&lt;/b&gt;&lt;/td&gt;&lt;td&gt;detener todas las esferas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;seguir la esfera elegida&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pasos por fotograma&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alt+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;estelas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a la vista; allí las flechas la giran, + y − acercan y alejan, Inicio devuelve la vista inicial, N y Mayús+N eligen la esfera siguiente y la anterior, Intro sigue a la elegida&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Arrastrar, rueda&lt;/b&gt;&lt;/td&gt;&lt;td&gt;girar y acercar la vista inicial&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Doble clic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;vista inicial&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Clic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;elegir una esfera&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
</context>
</TS>
