// The key mapping: binds the game commands to combinations of up to three keys of the keyboard,
// the input device and the mouse, read from "MAPEADOINPUT.MSB" (the player's own in the output
// folder first, else the default one). A direct command is asked whether it is held now; an input
// event is translated into a command event that lists every command it completes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"
#include "Main/Input/CodigosGrabacion.h"
#include "Main/Input/TablaComandosJuego.h"
#include "Main/Input/TablaTeclasMapeado.h"

class GELienzo;

struct CombinacionTeclas {
    static constexpr int32_t MAX_TECLAS = 3;
    int32_t numTeclas = 0;
    int32_t teclas[MAX_TECLAS] = {};  // key indices in file order; the last one completes it
    std::vector<int32_t> excluidas;  // keys that must not be held
};

struct MapeadoComando {
    int32_t comando = 0;
    std::vector<CombinacionTeclas> combinaciones;
};

class MapeadorInput {
public:
    static constexpr const char* FICHERO = "MAPEADOINPUT.MSB";
    static constexpr int32_t MAX_COMANDOS_LISTA = 20;
    static constexpr int32_t CRECIMIENTO_LISTAS = 10;
    // Failures of `Inicializa`.
    static constexpr int32_t ERROR_SIN_FICHERO = 1;

    // A command list of a command event: a count and up to 20 command indices.
    using ListaComandos = std::array<int32_t, MAX_COMANDOS_LISTA + 1>;

    MapeadorInput();

    int32_t Inicializa();
    void Termina();
    bool IsInicializado() const { return inicializado; }

    bool IsComandoActivo(int32_t comando) const;
    bool TraduceEvento(const EventoInput& evento, EventoInput& comando);
    bool IsTeclaPulsada(int32_t teclaVirtual) const { return teclas.IsPulsada(teclaVirtual); }
    bool IsBotonPulsado(int32_t bit) const { return bit >= 0 && bit < 32 && ((botones.GetBits() >> bit) & 1u) != 0; }
    // The key names of the command's first combination, blank-separated, quoted on request,
    // cut to fit `longitud` bytes with the terminating NUL.
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) const;
    int32_t BuscaTecla(const char* nombre) const;
    void PintaTrazas(GELienzo&) {}

    // The held keys and mouse buttons, copied from the input event manager every tick.
    void SetTeclas(const ConjuntoTeclas& t) { teclas.Copia(t); }
    void SetBotones(const ConjuntoTeclas& b) { botones.Copia(b); }
    // A new frame: the command lists are reused.
    void IniciaFotograma() { listasUsadas = 0; }

    // The command list of a command event (param 1), or null.
    const ListaComandos* GetListaComandos(int32_t indice) const;
    // Whether a command event (type bit 0x800) lists the command.
    bool ListaContiene(const EventoInput& comando, int32_t indice) const;
    const MapeadoComando& GetComando(int32_t comando) const { return comandos[static_cast<size_t>(comando)]; }
    const TeclaMapeado& GetTecla(int32_t indice) const { return teclasMapeado[indice]; }
    // Bindings read and bindings refused by the last load.
    int32_t GetNumLeidas() const { return leidas; }
    int32_t GetNumRechazadas() const { return rechazadas; }

    // Reads a mapping from the named data file; 0 on success.
    int32_t LeeMapeado(const char* nombre);

private:
    bool LeeFichero(const char* ruta);
    void AnadeCombinacion(int32_t comando, const CombinacionTeclas& combinacion);
    // How many stored combinations the key completes (is the last key of).
    int32_t CuentaCompletadas(int32_t tecla) const;
    void CalculaExclusiones();
    bool IsTeclaSostenida(int32_t indice) const;
    int32_t TeclaDeEvento(const EventoInput& evento) const;
    int32_t BuscaTeclaPorNombre(const char* nombre) const;

    bool inicializado = false;
    TeclaMapeado teclasMapeado[NUM_TECLAS_MAPEADO];
    std::vector<MapeadoComando> comandos;
    ConjuntoTeclas teclas;
    ConjuntoTeclas botones;
    std::vector<ListaComandos> listas;
    int32_t listasUsadas = 0;
    int32_t leidas = 0, rechazadas = 0;
};

// The application's key mapping, for the screens that translate events; null while the program
// has none.
extern MapeadorInput* g_MapeadorInput;
