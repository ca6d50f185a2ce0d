// The movement manager every walking character owns. Its owner's behaviour moves the character only
// through it: go to a position, turn, change logical posture, approach or cross an object, follow
// another character, wait. Each order is a command: one of 24 fixed programs of small steps
// (PasosMovimiento.cpp) that ask the path tool for a route, wait for the motor, holster the weapon,
// turn... The manager runs the current step when the command starts and again every tick until a
// step ends it, and publishes a status its owner polls (`EstadoGestorMovimiento`: 1 in progress,
// 2 accomplished, 3 idle, 4 failed, 5 suspended). While the character runs along a route it also
// keeps its footstep noise in the world's noise events.
#pragma once

#include <cstdint>

#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class Disparador;
class FlujoGrabaCarga;
class NodoDatos;
class PathTool;
class PatrullaGrabada;
class PoligonoMapa;
class PosicionNombrada;
class Ruido;
struct CursorRuta;

// Bits of the status word.
constexpr uint32_t GM_BIT_EJECUTANDO = 0x80000000u;  // the current step runs again next tick
constexpr uint32_t GM_BIT_CONSEGUIDO = 0x40000000u;  // ended accomplished
constexpr uint32_t GM_BIT_FALLIDO = 0x20000000u;  // ended unaccomplished
constexpr uint32_t GM_BIT_SUSPENDIDO = 0x10000000u;  // a step suspended the command
constexpr uint32_t GM_BIT_FST_CHUNGO = 0x00800000u;  // waiting for the motor to leave an awkward posture
constexpr uint32_t GM_BIT_PATRULLA = 0x00400000u;  // the recorded patrol is playing
constexpr uint32_t GM_BIT_SECUENCIA = 0x00200000u;  // a sequence animation belongs to the command
constexpr uint32_t GM_MASCARA_PASO = 0x000000FFu;  // index of the current step in its program
// The bits a new command keeps.
constexpr uint32_t GM_MASCARA_CONSERVA = 0x00FFFF00u;

// What a step answers.
enum ResultadoPaso : int32_t {
    PASO_ESPERA = 0,
    PASO_CONSEGUIDO = 1,
    PASO_FALLIDO = 2,
    PASO_SIGUIENTE = 3,
    PASO_SUSPENDE = 4,
};

constexpr int32_t NUM_PASOS_MOVIMIENTO = 53;
constexpr int32_t NUM_COMANDOS_MOVIMIENTO = 24;

// What the manager asks of parts above it or built later: the world's dive and surfacing scenarios,
// the vision of its character, and the passenger record of a character riding a carrier. The
// defaults answer "none": no dive scenario, nothing seen, no passenger record.
class CaraMundoGestorMovimiento {
public:
    virtual ~CaraMundoGestorMovimiento() = default;
    // Whether this face answers the operations of that part of the game ("world", "perception",
    // "vehicles").
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }
    // The scenario a diver under that floor polygon goes to, and the one a diver in that scenario
    // surfaces to; -1 when none.
    virtual int32_t GetEscenarioBuceo(const PoligonoMapa* /*poligono*/) { return -1; }
    virtual int32_t GetEscenarioSalidaBuceo(int32_t /*escenario*/) { return -1; }
    // Whether the bicho's active vision sees the point.
    virtual bool VePunto(Bicho* /*bicho*/, const PosMundo& /*punto*/) { return false; }
    // The passenger's position within its carrier and the record's two angle terms; false
    // without a record.
    virtual bool GetPlazaPasajero(Bicho* /*pasajero*/, Vector3D* /*posicion*/, uint32_t* /*angulo1*/,
                                  uint32_t* /*angulo2*/)
    {
        return false;
    }
    // Stores the passenger's heading relative to its carrier.
    virtual void SetAnguloEnPortador(Bicho* /*pasajero*/, uint32_t /*angulo*/) {}
};
// Installs the answers (null: the defaults).
void PonCaraMundoGestorMovimiento(CaraMundoGestorMovimiento* cara);
CaraMundoGestorMovimiento& GetCaraMundoGestorMovimiento();

class GestorMovimiento {
public:
    GestorMovimiento();
    ~GestorMovimiento();
    GestorMovimiento(const GestorMovimiento&) = delete;
    GestorMovimiento& operator=(const GestorMovimiento&) = delete;

    // ---- Lifecycle and set-up ----
    // 0 on success; the first non-zero result of its parts otherwise (unconfigured).
    int32_t Inicializa(const NodoDatos* nodo);
    int32_t SetBicho(Bicho* bicho);
    void SetArmas(Disparador* armas) { disparador = armas; }
    void QuitaArmas() { disparador = nullptr; }
    void SetOpcion(float margen) { margenLlegada = margen; }
    void Finaliza();
    void LiberaDatos();
    void Libera();
    void Reinicia();

    // ---- Commands: unless noted, true when the command failed at once ----
    bool IrAPosicion(const PosMundo& pos, float velocidad, uint8_t corre, int32_t postura, uint8_t opcionSigue,
                     int32_t clase, uint32_t flagsRuta);
    bool IrAPosicionIA(const PosMundo& pos, float velocidad, uint8_t corre, int32_t postura, uint8_t opcionSigue,
                       int32_t clase, uint32_t flagsRuta);
    bool IrAPosicionSaliendoDelAgua(const PosMundo& pos, float velocidad, uint8_t corre, int32_t postura,
                                    uint8_t opcionSigue, int32_t clase, uint32_t flagsRuta);
    bool IrAPosicionEntrandoEnAgua(const PosMundo& pos, float velocidad, uint8_t corre, int32_t postura,
                                   uint8_t opcionSigue, int32_t clase, uint32_t flagsRuta);
    bool IrAPosicionYEncarar(const PosMundo& pos, uint32_t angulo, float velocidad, uint8_t corre, int32_t postura,
                             uint8_t opcionSigue, int32_t clase, uint32_t flagsRuta);
    // 1 without a path (nothing started); otherwise whether the walk failed at once.
    int32_t IrAPosicionMasCercana(const PosMundo* posiciones, int32_t cuenta, int32_t* indice, float velocidad,
                                  uint8_t corre, int32_t postura, int32_t clase, uint32_t flagsRuta);
    // 1 when no choice could be made (nothing started), else 0.
    int32_t IrAPosicionMejorDeDos(const PosMundo posiciones[2], float velocidad, uint8_t corre, int32_t postura,
                                  int32_t clase, uint32_t flagsRuta, int32_t* indice);
    bool AproximaABicho(Bicho* objetivo, float velocidad, uint8_t corre, int32_t postura, int32_t modo, int32_t clase,
                        uint32_t flagsRuta);
    // The same command under its other name.
    bool VaHaciaBicho(Bicho* objetivo, float velocidad, uint8_t corre, int32_t postura, int32_t modo, int32_t clase,
                      uint32_t flagsRuta);
    bool IrABicho(Bicho* objeto, float velocidad, uint8_t corre, int32_t postura, uint8_t opcionSigue, int32_t clase,
                  uint32_t flagsRuta);
    bool AnadeObjetoACruzar(Bicho* objeto);
    bool IrAPuntoManejo(PosicionNombrada* punto, float velocidad, uint8_t corre, int32_t postura, int32_t clase,
                        uint32_t flagsRuta);
    bool CruzaPuntoManejo(PosicionNombrada* punto);
    bool UsaPuntoManejo(PosicionNombrada* punto);
    bool RestauraEstado();
    // These answer the status word.
    uint32_t EncararAngulo(uint32_t angulo, int32_t velocidadGiro);
    uint32_t GirarAngulo(uint32_t relativo, int32_t velocidadGiro);
    uint32_t EncararPunto(float x, float y, int32_t velocidadGiro);
    void GiraBarrido(uint32_t relativo, int32_t velocidadGiro);
    void GiraBarridoRapido(uint32_t relativo, int32_t velocidadGiro);
    uint32_t CambiaEstadoLogico(int32_t estado, Bicho* objeto);
    uint32_t FijaEstadoLogico(int32_t estado, Bicho* objeto);
    uint32_t Espera(int32_t ticks);
    bool SigueBicho(Bicho* bicho, int32_t clase, uint32_t flagsRuta);
    uint32_t Bucea();
    uint32_t SubeASuperficie();

    // ---- Control of the running command ----
    uint32_t Cancela();
    // True when the command then reads failed.
    bool FrenaComando();
    void Pausa();
    void Reanuda();

    // ---- The recorded patrol ----
    void IniciaPatrulla();
    int32_t IniciaPatrullaRuta(const CursorRuta& cursor);
    int32_t AsignaRutaPatrulla(const CursorRuta& cursor);
    int32_t AsignaRutaPatrullaPorCodigo(uint32_t codigo);
    void SetParamsPatrulla(uint32_t flagsRuta, int32_t clase);
    int32_t ReiniciaRutaPorDefecto();

    // ---- Queries ----
    int32_t GetEstado() const;
    int32_t ConsultaEstado() const { return GetEstado(); }
    bool IsConPatrulla() const;
    float CalculaDistanciaCamino(const PosMundo& pos, int32_t clase, uint32_t flagsRuta);
    // Index in the step table of the current step.
    int32_t GetIndicePaso() const;
    // Whether a running turn command (12, 13, 14) waits for the motor to finish its turn.
    bool IsEsperandoGiro() const;
    // Whether a wound animation may interrupt the command: not while a logical posture change
    // (command 15) runs, nor while the motor is leaving an awkward posture.
    bool IsAnimacionHeridoAdmitida() const;

    // ---- Per tick and save ----
    void Actualiza();
    // Saves (non-zero) or loads (0) the "GMOV" block; 0 on success.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- What the steps use ----
    // Asks for a logical posture (opening or closing the window in use as needed); false when refused.
    bool PideEstadoLogico(int32_t estado, Bicho* objeto);

    uint32_t GetPalabraEstado() const { return palabraEstado; }
    int32_t GetComando() const { return comando; }
    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetBicho() const { return bicho; }
    PathTool* GetPathTool() const { return pathTool; }
    PatrullaGrabada* GetPatrulla() const { return patrulla; }
    Disparador* GetDisparador() const { return disparador; }
    Aproximador& GetAproximador() { return aproximador; }
    Bicho* GetObjetivo() const;
    const PosMundo& GetPosicionObjetivo() const { return posicionObjetivo; }
    // How the current command walks: its speed, whether it runs, the posture it asks for.
    float GetVelocidad() const { return velocidad; }
    uint8_t GetCorre() const { return corre; }
    int32_t GetPostura() const { return postura; }
    uint32_t GetAnguloObjetivo() const { return anguloObjetivo; }
    int32_t GetNumObjetosACruzar() const { return objetosACruzar.GetCuenta(); }
    Ruido* GetRuidoPasos() const { return ruidoPasos; }
    float GetRadioRuidoPasos() const { return radioRuidoPasos; }
    void SetPasosSilenciados(uint8_t valor) { pasosSilenciados = valor; }

private:
    friend struct PasosMovimiento;

    // The common start of every command: release, command kind, status (kept bits and bit 31).
    void EmpiezaComando(int32_t numero);
    // Releases a sequence animation owned by the command, the object in use and the target list.
    void Suelta();
    // Runs the current program until a step waits or ends it.
    void Ejecuta();
    bool IsFallido() const { return GetEstado() == GM_FALLIDO; }
    void GuardaMarcha(float velocidad, uint8_t corre, int32_t postura, uint8_t opcionSigue, int32_t clase,
                      uint32_t flagsRuta);
    bool EmpiezaIr(int32_t numero, const PosMundo& pos, float velocidad, uint8_t corre, int32_t postura,
                   uint8_t opcionSigue, int32_t clase, uint32_t flagsRuta);
    bool EmpiezaPuntoManejo(int32_t numero, PosicionNombrada* punto, bool guardaGiro);
    uint32_t EmpiezaGiro(int32_t numero, uint32_t angulo, int32_t velocidadGiro);
    void ActualizaRuidoPasos();
    void VaciaObjetosACruzar();
    // The save block's list of objects to cross, and its path tool and patrol.
    int32_t ObjetosACruzar(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t PartesGrabadas(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Fields, in their order ----
    Bicho* bicho = nullptr;
    PathTool* pathTool = nullptr;
    PatrullaGrabada* patrulla = nullptr;
    Disparador* disparador = nullptr;
    Aproximador aproximador;
    Ruido* ruidoPasos = nullptr;
    CLista<Bicho*> objetosACruzar;
    uint32_t palabraEstado = 0;
    int32_t comando = 0;
    float radioRuidoPasos = -1.0f;
    float margenLlegada = 0.0f;
    uint8_t configurado = 0;
    uint8_t reservadoByte = 0;
    uint8_t pasosSilenciados = 0;
    EnlaceLista objetivo;
    Bicho* objetoPostura = nullptr;
    PosicionNombrada* puntoManejo = nullptr;
    int32_t clase = 0;
    uint32_t flagsRuta = 0;
    int32_t velocidadGiro = 0;
    PosMundo posicionObjetivo;
    uint32_t anguloObjetivo = 0;
    float velocidad = 0.0f;
    int32_t postura = 0;
    uint8_t corre = 0;
    uint8_t opcionSigue = 0;
    int32_t modoAproximacion = 0;
    PoligonoMapa* poligonoReservado = nullptr;
    int32_t palabraReservada = 0;
    int32_t cuentaAtras = 0;
    int32_t animacionSecuencia = -1;
};
