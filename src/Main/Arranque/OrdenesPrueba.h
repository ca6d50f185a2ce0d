// The recorded order input of a developer run ("-PruebaOrdenes"), and the characters it follows
// ("-PruebaSigue"). The input is a text file, one entry a line, each sent at the start of its tick
// (before the mission's tick of that number) through the game's own entry points:
//   <tick> ORDEN <bicho> <order type name> [x y | <other bicho> | x y x y | <fence> x y x y |
//           <facade> x y | <facade> x y z | x y | <item> <trap> x y] [CORRIENDO]
//       an order posted through the mission's order dispatcher, as the player's interface posts
//       it; an order with a point takes the floor under (x, y) of the bicho's scenario at the
//       moment it is sent, at that floor's height there; one with a bicho names it, and one with a
//       dummy names the bicho whose dummy it is (one without a dummy is refused); one with two
//       points (climbing a ledge) takes both so, and a fence vault its fence and the points either
//       side of it; climbing a facade takes the facade's number and the point at its foot (on the
//       floor, as above), and moving on or off a facade the facade's number and a point on it; an
//       order on a wall (knocking on it, standing against it) takes the floor point it is given
//       and the solid wall edge nearest to it, within 30 units;
//       loading an explosive on a trip wire names the carried item, the laid wire and the floor
//       point to load it from;
//       CORRIENDO gives the order with its run flag set; the backpack order ("V_ABRE_INVENTARIO")
//       may name no bicho, as the interface sends it;
//   <tick> EVENTO <bicho> <event number> [<other bicho> | <damage>]
//       an event told to the bicho, as another part of the game tells it (only the events of
//       the table in OrdenesPrueba.cpp, whose parameter is known): a rail vehicle's driver is
//       seated in a vehicle (33, naming it); a player character takes an impact (5) of the damage
//       given (1 to 100000), from no source, at his own place; a soldier of either kind (a
//       patrol's or a scripted one) is knocked out (146, a scripted one for the time his
//       difficulty gives a blow) or tied while he lies (147); a patrol's soldier is woken or
//       untied by another bicho (148, naming it); a
//       patrol, named in the place of the bicho, is told to search where its squad stands (186,
//       nothing more); a garage door is lowered (226) or raised (227), as a vehicle's driver
//       will ask it; a ramp is raised (226) or lowered (227), as its switch tells it;
//   <tick> MISION <code>
//       a mission event (one to four characters) raised in the mission logic;
//   <tick> PATRULLA <patrol> MARCHA x y [CORRIENDO] | RODEA x y [CORRIENDO]
//       a patrol, named as an ente, is commanded to march its squad to the point (its rows follow
//       the sergeant, then form their columns and stand there) or to surround it (the sergeant
//       walks to it and his soldiers stand round it on his side); the point takes the floor under
//       (x, y) in the scenario of the patrol's sergeant, as an order's point does;
//   <tick> MOTOR <bicho> x y <speed> | ADELANTE <ticks> <speed>
//       the bicho's motor is driven as the driver of a vehicle or the rider of an animal drives
//       it: with a point, asked to move to it at the speed (above 0, up to 100 a tick) through
//       the move request every motor takes, the point taking the floor under (x, y) in the
//       bicho's scenario as an order's point does (a motor without such a request, a pedestrian's,
//       ignores it); with ADELANTE, taken in hand at the speed and held on its forward key for
//       the mission's ticks <tick> to <tick> + <ticks> - 1 (1 to 1000000), then let go (a motor
//       that cannot be driven by hand is refused). These lines stand where the vehicles' and the
//       riding animals' drivers will stand, which are not built yet: nothing of the game sends
//       them.
//   <tick> MOCHILA <bicho> <item>
//       the item, free in the world, is put in the bicho's backpack as taking it puts
//       it (the first free place, or merged into a stack of its kind), without walking to it or
//       any check of the item's own; an item carried already, or one the backpack has no room for
//       (or a bicho without one), is refused.
// Blank lines and lines starting with '#' are skipped. The file is outside input: a malformed
// line, or an entry that names a bicho, order or floor the mission does not have, is reported on
// standard error with its line, and the run ends with `kSalidaOrdenesPrueba`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The exit code of a run whose recorded orders could not be read or sent.
constexpr int32_t kSalidaOrdenesPrueba = 5;
// The largest order file read.
constexpr size_t kMaximoFicheroOrdenes = size_t{1} << 20;

enum class ClaseEntradaOrdenes { ORDEN, EVENTO, MISION, PATRULLA, MOTOR, MOCHILA };

// What a PATRULLA line commands.
enum class MandoPatrulla { MARCHA, RODEA };

struct EntradaOrdenes {
    int32_t linea = 0;  // from 1
    int32_t tick = 0;
    ClaseEntradaOrdenes clase = ClaseEntradaOrdenes::ORDEN;
    std::string bicho;  // who receives an order or an event, or the patrol commanded
    int32_t numero = 0;  // the order type, or the event number
    bool conPunto = false;  // an order with a point parameter
    bool corriendo = false;  // an order given running
    float x = 0.0f, y = 0.0f;
    bool conDosPuntos = false;  // an order with a second point
    float x2 = 0.0f, y2 = 0.0f;
    std::string otro;  // the bicho parameter of an order or an event, or empty
    std::string objetivo;  // the trap an explosive is loaded on, or empty
    int32_t dano = 0;  // the damage of an impact event
    int32_t fachada = -1;  // the facade an order names, or -1
    float z = 0.0f;  // the height of a point on a facade
    uint32_t codigo = 0;  // the mission event
    MandoPatrulla mando = MandoPatrulla::MARCHA;  // what a patrol is commanded
    float velocidad = 0.0f;  // the speed a motor is asked to move at
    int32_t ticksMano = 0;  // the ticks a motor taken in hand is held on its forward key, or 0
};

// Reads the text of an order file into its entries, in the order of their ticks (entries of one
// tick in the file's order). False, with "line N: <why>" in `error`, at the first bad line.
bool LeeEntradasOrdenes(const std::string& texto, std::vector<EntradaOrdenes>& entradas, std::string& error);

// Sends one entry to the running mission. False, with why in `error`, when the mission lacks a
// bicho or facade it names, the floor under its point or the dispatcher.
bool EnviaEntradaOrdenes(const EntradaOrdenes& entrada, std::string& error);

// Holds the forward key of every motor taken in hand (MOTOR ... ADELANTE) for the mission's tick
// `tick`, which is about to run, and lets go of those whose ticks have run out. It depends on
// the tick alone, so a loaded game goes on holding the keys of a ride it was saved in.
void SostieneMotoresEnMano(const std::vector<EntradaOrdenes>& entradas, int32_t tick);

// "Prueba: sigue <tick> <bicho> <x> <y> <z> escena <n> fst <state>" for each bicho of the
// comma-separated list, on standard output ("Prueba: sigue <tick> <bicho> ausente" for one the
// world does not have); a hinged door's line goes on with " puerta <state> candada <padlocked>
// llave <locked with a key> entornada <ajar> alarma <ringing>".
void InformaSeguidos(int32_t tick, const std::string& lista);
// "Prueba: vida <tick> <bicho> <health>" for each bicho of the list whose health is not the one in
// `ultimas` (its last printed, in the list's order; -2 for a bicho not in the world, printed as
// "ausente"), which it updates.
void InformaVidas(int32_t tick, const std::string& lista, std::vector<int32_t>& ultimas);
// "Prueba: manejador <tick> <bicho> operacion <o> fase <f> mano <m> pedida <p> desenfundada <d>
// municion <pistol> <short rifle> <machine gun>" for each player character of the list, from its
// weapon handler and status record ("... sin manejador", "... ausente" otherwise), followed, when
// the handler's shots sent anything since the last line, by " envios" and each send: "accion
// <N>><target>" for an action of the action geometry, "evento <N>><target>" for an event told the
// target itself, the target "-" for a point.
void InformaManejadores(int32_t tick, const std::string& lista);
