// The input recorder: writes, frame by frame, the key bits (run-length coded), the mouse button
// bits, every event the queue delivers and the console pad whenever it changes, as lines of text
// after a five-line header, so that the input player can feed the same input back in the same
// frames. The pad's own key events are not written: the player makes them again from its states.
#pragma once

#include <cstdint>
#include <string>

#include "Main/Input/CabeceraGrabacion.h"
#include "Main/Input/CodigosGrabacion.h"

class ConjuntoTeclas;
class Fichero;
struct EstadoJoystick;

class GrabadorInput {
public:
    static constexpr const char* TRAZA = "OUTPUT\\DebugInfo.Rec";
    static constexpr const char* TRAZA_GUARDADA = "OUTPUT\\DebugInfo.Sav";

    ~GrabadorInput() { Termina(); }

    // Starts recording to the file at `ruta` (a full path). 0 when the file is open; 1 when it
    // could not be created (nothing is recorded then).
    int32_t Inicia(const char* carpetaMision, const char* ficheroMision, const char* ruta, bool scrollEnMargenes,
                   bool terminal, bool traza);
    // Writes the pending run and closes both files.
    void Termina();

    void GrabaFrame(const ConjuntoTeclas& teclas, const ConjuntoTeclas& botones);
    void GrabaEvento(const EventoInput& evento);
    void GrabaPerdidaCaptura();
    void GrabaSalidaRaton();
    void GrabaMovimientoPuntero(int32_t dx, int32_t dy, int32_t dz);
    // The console pad of this frame: a "PADS <key bits> <x> <y>" line when it differs from the
    // last one written (a recording starts from the pad at rest).
    void GrabaEstadoPad(const EstadoJoystick& pad);

    // The rolling quick save and quick load: a copy of the recording and a state file in the
    // output folder. `Reanuda` answers 0, or 1 when the state or the copy cannot be used.
    int32_t GuardaEstado(const char* copia, const char* estado, bool terminal, bool scroll);
    int32_t Reanuda(const char* copia, const char* estado);

    void EscribeTraza(const char* texto);
    // The developer hot-key's mark in the recording.
    void PideMarcaUsuario() { marcaPedida = true; }

    bool IsAbierto() const { return abierto; }
    bool IsConFichero() const { return fichero != nullptr; }
    bool IsTraza() const { return traza; }
    int32_t GetFrames() const { return frames; }
    int32_t GetFramesEscritos() const { return framesEscritos; }
    const CabeceraGrabacion& GetCabecera() const { return cabecera; }
    const char* GetNombreFichero() const { return nombreFichero.c_str(); }

private:
    void Escribe(const char* texto);
    void EscribeLinea(const char* formato, ...) __attribute__((format(printf, 2, 3)));
    void VaciaPendiente();
    void CierraFicheros();
    void ReiniciaContadores();
    bool AbreTraza(int32_t modo);

    bool abierto = false;
    int32_t frames = 0;
    int32_t racha = 0;
    int32_t framesEscritos = 0;
    bool estadoPendiente = false;
    uint32_t bitsActuales = 0;
    uint32_t bitsAnteriores = 0;
    uint32_t botonesEscritos = 0;
    uint32_t teclasPad = 0;
    int32_t ejesPad[2] = {0, 0};
    bool marcaPedida = false;
    CabeceraGrabacion cabecera;
    CabeceraGrabacion copiaCabecera;
    Fichero* ficheroTraza = nullptr;
    Fichero* fichero = nullptr;
    std::string nombreFichero;
    bool traza = false;
};

extern GrabadorInput* g_GrabadorInput;
