// The global key commands: while a mission runs, a set of commands of the key mapping act on the
// game as a whole rather than on a character (quick save and load, the in-game menu, pause, help,
// full screen, video modes, the drawing of sounds, selecting characters by digit, the desk layouts
// of the viewers, turning the view and the chat line). Each is an entry of a constant table that
// binds a command of the key mapping to a handler of the running mission and two parameters (-1
// where the handler takes none). Which keys give a command is the key mapping's business.
//
// A command event carries a list of the commands bound to its input; every entry whose command is
// in the list runs, in table order (`ProcesaAtajos`).
#pragma once

#include <cstdint>

// The handlers of the running mission.
enum ManejadorAtajo : int32_t {
    ATAJO_GRABA_RAPIDA,
    ATAJO_CARGA_RAPIDA,
    ATAJO_MENU_JUEGO,
    ATAJO_PAUSA,
    ATAJO_AYUDA,
    ATAJO_PANTALLA_COMPLETA,
    ATAJO_PINTAR_SONIDOS,
    ATAJO_MODO_VIDEO,
    ATAJO_DESELECCIONA,
    ATAJO_ANADE_A_SELECCION,
    ATAJO_SELECCIONA,
    ATAJO_FORMATO_ESCRITORIO,
    ATAJO_VISTA_SIGUIENTE,
    ATAJO_VISTA_ANTERIOR,
    ATAJO_CHAT,
};

struct AtajoTeclado {
    int32_t comando;  // the key mapping's command (0 to 206)
    ManejadorAtajo manejador;
    int32_t parametro1;
    int32_t parametro2;
    const char* etiqueta;  // null for none
};

constexpr int32_t NUM_ATAJOS_TECLADO = 38;
extern const AtajoTeclado TablaAtajosTeclado[NUM_ATAJOS_TECLADO];

// What runs the handlers: the running mission. `Ejecuta` answers whether the entry's handler ran
// (a handler whose part of the game is not built yet does not run).
class EjecutorAtajos {
public:
    virtual ~EjecutorAtajos() = default;
    virtual bool Ejecuta(const AtajoTeclado& atajo) = 0;
};

// The commands of one command event (`numComandos` ids): each table entry whose command is among
// them runs, in table order. True when at least one handler ran.
bool ProcesaAtajos(const int32_t* comandos, int32_t numComandos, EjecutorAtajos& ejecutor);

// The desk layout an entry asks for when `actual` is the layout in use: its first layout, or its
// second (when it has one) while the first is in use, so that one key toggles between the two.
int32_t EligeFormatoEscritorio(const AtajoTeclado& atajo, int32_t actual);
