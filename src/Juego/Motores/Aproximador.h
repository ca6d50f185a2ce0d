// The approach planner: brings a character to the right spot next to another bicho (the side of a
// crate, a seat of a boat, the foot of a ladder, the front of a door, a lift's stop). It works out
// an approach point (position, polygon and, where it matters, the angle to face) from the target's
// approach definition and the character's own situation, asks the path tool for a route there, and
// keeps the plan valid while the target moves. It publishes 0 while approaching, 2 once arrived
// (facing the right way where that is required) and 1 when the approach failed.
//
// A movement manager holds one by value and hands it its own path tool. Cabins are reached through
// `CaraHabitaculoAproximacion`; until one is installed no bicho has a usable cabin and every seat
// approach fails at its start.
#pragma once

#include <cstdint>

#include "base/EnlaceLista.h"
#include "base/GradoBinario.h"
#include "base/Vectores.h"

class DatosAproximacion;
class Bicho;
class FlujoGrabaCarga;
class PathTool;
class PoligonoMapa;

// The planner's published state.
enum EstadoAproximador : int32_t {
    APROXIMADOR_EN_CURSO = 0,
    APROXIMADOR_FALLIDO = 1,
    APROXIMADOR_LLEGADO = 2,
};

// The approach modes the callers pass.
enum ModoAproximacion : int32_t {
    MODO_APROX_NORMAL = 0,
    MODO_APROX_ASIENTO = 1,
    MODO_APROX_CRUCE = 2,
    MODO_APROX_PUERTA = 3,
    MODO_APROX_PRECONFIGURADO = 4,
    MODO_APROX_PASAJERO = 5,
    MODO_APROX_NINGUNO = 6,
    MODO_APROX_USO = 7,
    MODO_APROX_VENTANA_USO = 8,
    MODO_APROX_VENTANA_DELANTE = 9,
    MODO_APROX_VENTANA_FIJA = 10,
    MODO_APROX_VENTANA_DUENO = 11,
    MODO_APROX_VENTANA_VINCULADO = 12,
    MODO_APROX_VENTANA_GUARDADO = 13,
    MODO_APROX_PUERTA_OTRO_LADO = 14,
};
constexpr int32_t NUM_MODOS_APROXIMACION = 15;

// The most directions the access point tries, one degree (`GRADO_BINARIO`) apart: the bearing
// itself, then one more degree to each side up to a half turn.
constexpr int32_t MAX_CANDIDATOS_ACCESO = 361;
// How far the access candidates and the seat points stand out of the target's volume.
constexpr float HOLGURA_ACCESO = 0.01f;
constexpr float HOLGURA_ASIENTO = 0.3f;
// How far above or below its floor a target counts as being in the air.
constexpr float ALTURA_TARGET_EN_AIRE = 0.5f;

// What the caller asks for, passed by value to `IniciaAproximacion`.
struct InicioAproximacion {
    Bicho* objetivo = nullptr;
    int32_t modo = MODO_APROX_NORMAL;
    float velocidad = 0.0f;
    int32_t clase = 0;  // mobility class
    uint8_t corre = 0;
    float margen = 0.0f;  // arrival margin
    uint8_t opcionSigue = 0;
    uint32_t flagsRuta = 0;
    uint8_t reservado = 0;  // always 0 from the movement manager
};

// What the planner asks of a carrier's cabin. The default answers "no usable cabin", so that every
// seat approach fails through its own failure path until the cabins exist.
class CaraHabitaculoAproximacion {
public:
    virtual ~CaraHabitaculoAproximacion() = default;
    virtual bool IsUsable(Bicho* /*portador*/) { return false; }
    virtual bool IsPlazaOcupada(Bicho* /*portador*/, int32_t /*asiento*/) { return true; }
    virtual bool IsAsientoConductor(Bicho* /*portador*/, int32_t /*asiento*/) { return false; }
    virtual bool AdmiteBicho(Bicho* /*portador*/, Bicho* /*quien*/, int32_t /*asiento*/) { return false; }
    virtual bool IsPlazaReservada(Bicho* /*portador*/, int32_t /*asiento*/) { return false; }
    // The seat the character has reserved, -1 when none.
    virtual int32_t GetAsientoReservado(Bicho* /*portador*/, Bicho* /*quien*/) { return -1; }
    virtual bool ReservaPlaza(Bicho* /*portador*/, Bicho* /*quien*/, int32_t /*asiento*/, uint8_t /*valor*/)
    {
        return false;
    }
    virtual void QuitaReserva(Bicho* /*portador*/, Bicho* /*quien*/) {}
    // Changes whenever a seat is taken or left.
    virtual uint32_t GetMarcaOcupacion(Bicho* /*portador*/) { return 0; }
    // The seat's own heading ("ANGULOFUERA").
    virtual uint32_t GetAnguloAsiento(Bicho* /*portador*/, int32_t /*asiento*/) { return 0; }
    // The vehicle a passenger rides, null when none.
    virtual Bicho* GetVehiculo(Bicho* /*pasajero*/) { return nullptr; }
    // Where the passenger's own place is entered.
    virtual bool GetPuntoEntrada(Bicho* /*vehiculo*/, Bicho* /*pasajero*/, Vector3D*, PoligonoMapa**, uint32_t*)
    {
        return false;
    }
};
// Installs the cabins' answers (null: the default, no cabins).
void PonCaraHabitaculoAproximacion(CaraHabitaculoAproximacion* cara);
CaraHabitaculoAproximacion& GetCaraHabitaculoAproximacion();

// The world's access points of a let-down ladder and of a hook; installed by the game (null: none).
using PuntoAccesoMundo = bool (*)(Bicho* objeto, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo);
void PonAccesosMundoAproximador(PuntoAccesoMundo escala, PuntoAccesoMundo gancho);

// The use point of that mode (8 to 12) that a window (behaviour kind 1) gives the character, out of
// the window's published record; false without the record or the point the mode needs. The
// pedestrian motor starts its window moves there too.
bool GetPosUsoVentana(Bicho* ventana, Bicho* personaje, int32_t modo, Vector3D* punto, PoligonoMapa** poligono,
                      uint32_t* angulo);

class Aproximador {
public:
    Aproximador() = default;
    Aproximador(const Aproximador&) = delete;
    Aproximador& operator=(const Aproximador&) = delete;

    // Resets every field (state 1) and links the owner; 0, or 1 without an owner.
    int32_t Inicializa(Bicho* dueno);
    void Reinicia();
    void Vacia() { configurado = 0; }
    void Desengancha();
    void SetPathTool(PathTool* tool) { pathTool = tool; }

    // 0 when the approach is under way or already arrived, 1 on failure (state 1).
    int32_t IniciaAproximacion(InicioAproximacion inicio);
    // 0 when a point was found for the mode.
    int32_t CalculaAproximacion(int32_t modo, int32_t clase, Vector3D* punto, PoligonoMapa** poligono,
                                uint32_t* angulo);
    // Only computes the point: fails while an approach runs or without a target.
    int32_t EmpiezaAproximacion(Bicho* objetivo, int32_t modo, int32_t clase, Vector3D* punto, PoligonoMapa** poligono,
                                uint32_t* angulo);
    // Where a character boarding the target (a carrier) stands for the seat: the first definition
    // point of that seat, pushed out of the carrier's volume, at the carrier's height plus its
    // volume's, put on the floor reached from the carrier. Always 1; the outputs are left alone when
    // the carrier has no usable cabin, no definition or no point of that seat.
    int32_t CalculaPosicionAsiento(int32_t asiento, uint32_t codigoPostura, Vector3D* punto, PoligonoMapa** poligono,
                                   uint32_t* angulo);
    // The per-tick update.
    void Actualiza();
    void Detiene();
    void Cancela();
    // Saves (non-zero) or loads (0) the record; 0 on success. A failed load leaves the planner
    // unconfigured.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    int32_t GetEstado() const { return estado; }
    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetDueno() const;
    Bicho* GetObjetivo() const;
    uint32_t GetAnguloDeseado() const { return anguloDeseado; }
    uint32_t GetAnguloFinal() const { return anguloFinal; }
    bool IsFrenando() const { return frenando != 0; }

private:
    // The geometry of one mode (`recalculo`: the re-computation table, whose window and door modes
    // only move the point when the target moved).
    bool CalculaModo(int32_t modo, bool recalculo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool CalculaNormal(Bicho* objetivo, int32_t modo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool CalculaCruce(Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool CalculaPasajero(Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool CalculaUso(Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool PosicionSolidoSimple(const DatosAproximacion& datos, Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono,
                              uint32_t* angulo);
    bool CalculaPuerta(Bicho* objetivo, bool otroLado, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool PuntoBorde(Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono);
    bool PuntoAcceso(Bicho* objetivo, bool compruebaMovimiento, Vector3D* punto, PoligonoMapa** poligono,
                     uint32_t* angulo);
    bool PuntoPreconfigurado(Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono);
    bool PuntoHabitaculo(Bicho* objetivo, int32_t modo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool PuntoBote(Bicho* objetivo, bool* aplica, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool ColocaAsiento(Bicho* objetivo, int32_t modo, const Vector3D& local, int32_t asiento, uint8_t valor,
                       Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool PuntoAscensor(Bicho* objetivo, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo);
    bool IsLlegado();
    bool IsObjetivoEnAire(Bicho* objetivo) const;
    // The route to the point: 0 accepted.
    int32_t PideRuta(bool aproximacion);
    // After an accepted request: arrived (and the tool stopped) or approaching.
    void TrasPeticion();
    // The approach step; false when the approach failed.
    bool Paso();
    void RecuerdaObjetivo(Bicho* objetivo);
    Bicho* GetVehiculo() const;

    uint8_t configurado = 0;
    EnlaceLista dueno;
    EnlaceLista objetivo;
    Bicho* objetivoInicial = nullptr;  // compared, never followed
    uint8_t tieneDatos = 0;
    uint8_t puntoValido = 0;
    uint8_t recalculado = 0;
    Vector3D posicionPlaneada;
    uint32_t anguloPlaneado = 0;
    int32_t claseCalculo = 0;
    uint32_t marcaAsientos = 0;
    uint32_t anguloDeseado = 0;
    int32_t estado = APROXIMADOR_FALLIDO;
    PathTool* pathTool = nullptr;
    int32_t modo = 0;
    float velocidad = 0.0f;
    int32_t clase = 0;
    uint8_t corre = 0;
    uint8_t frenando = 0;
    uint32_t flagsRuta = 0;
    float margen = 0.0f;
    uint8_t opcionSigue = 0;
    uint8_t reservado = 0;
    uint32_t anguloFinal = 0;
    uint8_t reservadoB = 0;
    PoligonoMapa* poligonoObjetivo = nullptr;
    PoligonoMapa* poligonoDueno = nullptr;
    EnlaceLista vehiculo;
    uint8_t replanificado = 0;
    // The point being approached.
    Vector3D punto;
    PoligonoMapa* poligonoPunto = nullptr;
};
