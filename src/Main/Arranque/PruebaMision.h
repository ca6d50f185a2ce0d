// A developer run of a mission, asked on the command line, for the end-to-end checks of the game:
//   -Prueba N        after the mission's tick N: the world checksum goes to standard output, a
//                    screenshot is taken, and the program ends once it is written; a screenshot
//                    is also taken of the first frame the mission screen draws. A screenshot is
//                    written by the next turn that draws: with the options' adaptive frame skip
//                    on, the frame of tick N may be skipped and the picture be of a later tick;
//                    runs whose pictures are compared turn the skip off;
//   -PruebaGraba T   after tick T the game is saved to "OUTPUT\PRUEBA.SAV" (its world checksum
//                    goes to standard output too);
//   -PruebaCarga F   the program starts by loading the saved game F (a name under the install
//                    folder) instead of a mission; when the loaded game has reached the tick of
//                    "-PruebaGraba", it is saved as soon as it is loaded, before any of its
//                    updates, so that loading and saving gives the same file;
//   -PruebaGrabaTicks L after each tick of the list L (ticks and ranges "A:B" separated by commas,
//                    at most 10,000 ticks in all), the game is saved to "OUTPUT\PRUEBA_T.SAV", T
//                    the tick, and its checksum line printed; the ticks a loaded game starts past
//                    are skipped. A list that cannot be read is said on standard error;
//   -PruebaSuelos L  with each checksum, the flags of the floor polygons under the points of the
//                    list L ("ESCENARIO:X:Y" separated by commas);
//   -PruebaOrdenes F the recorded order input F (a name under the install folder, read through the
//                    file system) is played: each of its entries is sent at the start of its tick
//                    (OrdenesPrueba.h says what a line holds); entries of ticks the mission passed
//                    before its screen came are sent at once. A file that cannot be read, a bad
//                    line or an entry the mission cannot take is said on standard error with its
//                    line, and the program ends with exit code 5;
//   -PruebaScripts   with the first checksum, the compiled programs of the world's script groups,
//                    each line of their listing as "Prueba: script LINE";
//   -PruebaSigue B   after every tick of the mission, for each bicho of the list B (names
//                    separated by commas), "Prueba: sigue TICK BICHO X Y Z escena N fst ESTADO"
//                    (two decimals): its position, scenario and physical state, for barbed wire
//                    followed by " alambrada ocupada 0|1 rota 0|1" (a hinged door's goes on
//                    with its state, locks, ajar mark and alarm: " puerta S candada C llave L
//                    entornada E alarma A"); and, while the
//                    mission's countdown runs, "Prueba: cuenta atras TICK MINUTOS SEGUNDOS DECIMAS";
//   -PruebaVida B    after each tick of the mission in which it changed (and after the first),
//                    for each bicho of the list B (names separated by commas), its health:
//                    "Prueba: vida TICK BICHO N" ("... ausente" for a bicho not in the world);
//   -PruebaImpactos  after every tick in which they changed, the world's bullet impacts in its
//                    order: "Prueba: impacto TICK I tipo T tirador BICHO X Y Z escena E armado A
//                    golpe G cuenta C" (the impact's class 0 to 2 by its shooter's side, where it
//                    lies, whether it is armed and has struck, and its tick count), or
//                    "Prueba: impactos TICK ninguno" once the last is gone;
//   -PruebaManejador B after every tick of the mission, for each player character of the list B,
//                    its weapon handler: "Prueba: manejador TICK BICHO operacion O fase F mano M
//                    pedida P desenfundada D municion PISTOLA RIFLECORTO METRALLETA", the
//                    ammunition counters as its status record shows them ("... sin manejador" for
//                    a character without one, "... ausente" for a name the world lacks); and for
//                    one with the sniper rifle's action, "Prueba: fusil TICK BICHO estado E
//                    ventana V balas N": the action's state, whether its scope is in a window, and
//                    the rounds its status record shows;
//   -PruebaSentidos B after every tick of the mission, for each enemy soldier of the list B
//                    (names separated by commas), what its senses hold, and what it said and
//                    made heard in the tick (SentidosPrueba.h);
//   -PruebaVistos B  after every tick of the mission, for each bicho of the list B, what its
//                    vision lists (SentidosPrueba.h);
//   -PruebaFases B   after every tick of the mission, for each enemy soldier of the list B, his
//                    state, activity, script order, invasion route and post, with their phases
//                    (FasesPrueba.h);
//   -PruebaMochilas B with each checksum line, the backpack of each bicho of the list B (names
//                    separated by commas), one line a record in the backpack's order:
//                    "Prueba: mochila BICHO OBJETO columna C fila F huella ANCHOxALTO tipo K dato D"
//                    (the item's behaviour kind and the first word of its kind data), or
//                    "Prueba: mochila BICHO vacia" / "... sin mochila" / "... ausente";
//   -PruebaVicios L  a test harness: the test cigarettes and bottles of ViciosPrueba.h stand
//                    behind the tobacco and bottle behaviour rows for the whole run, so that the
//                    mission's cigarettes and bottles of the list L (names separated by commas)
//                    and the cigarettes split off them are noticed, claimed, thrown and picked
//                    up; those written "NAME:NARCOTIZADA" are bottles drugged after the mission's
//                    first tick, and those written "NAME@CARRIER" are put in the character's
//                    backpack then; one that cannot be ends the run as a bad order file does. A
//                    list that cannot be read is said on standard error. Without it those items
//                    lie about unnoticed;
//   -PruebaCursor L  after the ticks the list L names, what the context cursor action offers the
//                    selected character at points of the screen and what a click there would
//                    send ("TICK:X:Y" separated by commas; CursorPrueba.h says what a line holds);
//                    a list that cannot be read is said on standard error;
//   -PruebaConsola   the pad control's orders as it sends them and its state after every tick
//                    in which it changed (ConsolaPrueba.h);
//   -PruebaPanel     after every tick in which it changed, what the interface's current panel
//                    shows: "Prueba: panel TICK BICHO accion A escena E visor V" (its character,
//                    the cursor action a backpack panel chose, -1 for other panels, the
//                    character's scenario and the active viewer's), "Prueba: panel TICK ninguno"
//                    without a current panel;
//   -PruebaEspecial M:T after tick T, an item is made from the item macro M, as a dropped folder
//                    makes its documents, and shows its special object's picture
//                    (`Bicho::CargaObjetoEspecial`); an item that cannot be made is said on
//                    standard error;
//   -PruebaAtajos T  after tick T, the mission's scenario shortcut data is made anew (its file
//                    written under the output folder) and its window shown; from then on, after
//                    every tick in which it changed, "Prueba: atajos TICK miniaturas N visible V
//                    visor E": the thumbnails, whether the window is shown and the active
//                    viewer's scenario;
//   -PruebaTutorial  the first time the front end shows its main menu, the tutorial list is
//                    shown in its place (no menu button leads there), so that a recording that
//                    leaves the mission goes on in the tutorial.
// The end of a mission ends the run, its screenshot written, unless a recording is played or the
// program started at its front end (neither "-Warp", "-Rolling" nor "-PruebaCarga" started a
// mission): the player then goes on through the end windows.
// Whenever the current screen changes to or from one of the screens beside the game (inventory,
// pause, information windows, pictures, collection book) while a mission is loaded, the checksum
// line of the mission's tick is printed with the new screen's kind. The information windows (the
// in-game manual a first-met item opens) are closed as soon as they come, as the player would,
// unless a recording is played or the program started at its front end: nothing else would close
// them, and the mission does not tick while they are shown.
// The checksum is the data checksum of the world's block of a saved game, printed as
// "Prueba: tick N pantalla K mundo XXXXXXXX XXXXXXXX" with the current screen's kind. The block is
// taken with the mission statistics' count of saved games loaded at 0 and the named sounds' stream
// handles at 0: a loaded game has counted one load more than the game it was saved from, and its
// sounds were given the handles the music facade hands out in the run that loads it; nothing
// else of it may differ. The end of
// the mission prints that count, which the score window shows, as "Prueba: cargas N". With it go
// the live counts of the mission logic's character lists, "Prueba: lista NOMBRE vivos N", and the
// floors asked for, "Prueba: suelo ESCENARIO:X:Y flags XXXXXXXX" (flags "--------" where there is
// no floor).
// Headless, a developer run drives the program's clock from before the sound output opens: it
// moves one tick's length (40 ms) each loop turn (and by what the program sleeps), and the
// milliseconds count from there, so that what the world keeps of time (the sounds' playing
// positions, when a sound last started) is the same in every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OpcionesLinea;

struct OpcionesPrueba {
    int32_t ticks = -1;
    int32_t tickGrabado = -1;
    std::vector<int32_t> ticksGrabados;  // the ticks of "-PruebaGrabaTicks", ascending, each once
    std::string partida;
    std::string suelos;
    std::string ordenes;
    std::string sigue;
    std::string vidas;  // the bichos of "-PruebaVida"
    std::string manejadores;  // the characters of "-PruebaManejador"
    std::string sentidos;
    std::string vistos;
    std::string fases;
    std::string mochilas;  // the bichos of "-PruebaMochilas"
    std::string cursor;  // the points of "-PruebaCursor"
    bool vicios = false;  // "-PruebaVicios", its list read and installed before the mission
    std::string especial;  // the item macro of "-PruebaEspecial"
    int32_t tickEspecial = -1;
    bool scripts = false;
    bool consola = false;  // "-PruebaConsola"
    bool panel = false;  // "-PruebaPanel"
    bool impactos = false;  // "-PruebaImpactos"
    int32_t tickAtajos = -1;  // "-PruebaAtajos"
    bool tutorial = false;  // "-PruebaTutorial"
    bool alFrente = false;  // the program starts at its front end
};

// Reads the options above; false when none is given.
bool LeeOpcionesPrueba(const OpcionesLinea* opciones, OpcionesPrueba& salida);
// Headless, with an option of a developer run, the program's clock stops following real time from
// here on (before the sound output opens); nothing otherwise.
void ConduceRelojPrueba(const OpcionesLinea* opciones);
// Whether a developer run drives the clock (one tick's time a turn).
bool IsRelojPruebaConducido();
// What a developer run puts behind the game's faces before the mission is read (the test items'
// behaviour rows); nothing without such an option. Before the first mission is asked for.
void PreparaPruebaMision(const OpcionesLinea* opciones);
// Starts the run (the saved game's load is asked for when one is given); nothing when `opciones`
// has no option of a developer run.
void IniciaPruebaMision(const OpcionesPrueba& opciones);
// Once per loop turn, after the application's update.
void ActualizaPruebaMision();
// Takes back what the developer run put behind the game's faces (the sound listener, the weapon
// handler, the test items' behaviour rows); at shutdown.
void TerminaPruebaMision();
// The world checksum of the running mission: the two words, false without a loaded world. The
// count of saved games loaded and the named sounds' stream handles, which belong to the run and
// not to the world, are counted as 0.
bool GetChecksumMundo(uint32_t& primera, uint32_t& segunda);
