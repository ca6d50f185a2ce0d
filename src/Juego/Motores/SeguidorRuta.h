// The route follower: walks one bicho along a Camino by giving its motor one target at a time and
// watching the motor's state word. Floor legs become go-to orders (over the crossed edge when
// there is one); ladders, fences, ledges, cliffs, passages and transfers become the motor's
// operations for them; an interior door is passed in five stages; posture changes (a head-first
// jump into water, standing up, crouching) are made where the Camino marks them. With the height
// profile on (bichos that move in three dimensions) every target gets a height on a straight
// line that clears the route's profile. Its owner steps it once per tick and publishes its state.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Vectores.h"

class Bicho;
class Camino;
class EntornoBuscador;
class FlujoGrabaCarga;
class Motor;
class PoligonoMapa;
class TramoPoligono;
struct EtapaCamino;

// A bicho as a fixed 32-byte name field, empty for none; on load the field's bytes up to its first
// zero name the bicho of the world being loaded. 0 on success.
int32_t GrabaCargaNombreBichoFijo(int32_t direccion, Bicho** campo, FlujoGrabaCarga* flujo);

// Start option bits (`Inicia`).
constexpr uint32_t SEGUIDOR_SIGUE = 0x1;
constexpr uint32_t SEGUIDOR_LEVANTA = 0x2;
constexpr uint32_t SEGUIDOR_PERFIL_ALTURA = 0x4;
constexpr uint32_t SEGUIDOR_ORDEN = 0x8;
constexpr uint32_t SEGUIDOR_TELETRANSPORTE = 0x10;
constexpr uint32_t SEGUIDOR_VALLAS_ESPECIALES = 0x20;
constexpr uint32_t SEGUIDOR_NO_ZAMBULLE = 0x40;

// The follower's state.
enum EstadoSeguidor : int32_t {
    SEGUIDOR_PARADO = 0,
    SEGUIDOR_EN_CURSO = 1,
    SEGUIDOR_LLEGADO = 2,
    SEGUIDOR_FALLIDO = 3,
    SEGUIDOR_RUTA_QUITADA = 4,
};

// Columns of the speed table.
enum ColumnaVelocidadRuta : int32_t {
    VELRUTA_ANDAR = 0,
    VELRUTA_CORRER = 1,
    VELRUTA_AGACHADO = 2,
    VELRUTA_NADAR = 3,
    VELRUTA_NADAR_RAPIDO = 4,
    VELRUTA_BUCEAR = 5,
    VELRUTA_BUCEAR_RAPIDO = 6,
    VELRUTA_EXTRA = 7,
};

class SeguidorRuta {
public:
    SeguidorRuta() = default;
    SeguidorRuta(const SeguidorRuta&) = delete;
    SeguidorRuta& operator=(const SeguidorRuta&) = delete;

    // Frees the profile, resets every field and binds the bicho; 0.
    int32_t SetBicho(Bicho* nuevo);
    // Takes the route (not owned) when bound; counts its passage legs.
    void SetCamino(Camino* nuevo);
    // The world's answers on doors, ladders and the bichos on polygons (not owned; may be null,
    // and then door crossings fail and ladder legs started on a ladder do nothing).
    void SetEntorno(EntornoBuscador* nuevo) { entorno = nuevo; }
    void SetVelocidad(float valor) { velocidad = valor; }
    void SetCorre(bool valor) { corre = valor ? 1 : 0; }

    // Starts (mode 0: follow from the first leg; 1: brake and wait for the motor; 2: only wait).
    void Inicia(int32_t modo, uint32_t opciones);
    // One tick; the new state.
    int32_t Actualiza();
    // Stops the motor at once (state 0), or lets it end its move (state 2 or 3 later).
    void Cancela();
    void Detiene();
    // The door polygon being passed while the crossing waits for the door, else null.
    PoligonoMapa* GetPoligonoCruce() const;

    // The speed of a column for the bicho: its own table when it has one, else the defaults.
    static float GetVelocidad(Bicho* bicho, int32_t columna);
    EntornoBuscador* GetEntorno() const { return entorno; }

    // The record inside the path tool's: 0, or 1 when the stream fails or holds what cannot be
    // (a profile presence word other than 0 or 1, a point count beyond the bytes left). A failed
    // load leaves the follower reset and unbound. The route is bound again by the owner.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    int32_t GetEstado() const { return estado; }
    void SetEstado(int32_t valor) { estado = valor; }
    bool IsSiguiendo() const { return siguiendo != 0; }
    bool IsMovimientoDirecto() const { return movimientoDirecto != 0; }
    bool IsEnTransicion() const { return enTransicion != 0; }
    float GetVelocidadActual() const { return velocidad; }
    int32_t GetSiguienteEtapa() const { return siguienteEtapa; }
    int32_t GetEtapaActual() const { return etapaActual; }
    Bicho* GetBicho() const { return bicho; }
    int32_t GetNumPuntosPerfil() const { return numPuntosPerfil; }
    const float* GetPerfil() const { return perfil.get(); }

private:
    Motor* GetMotor() const;
    int32_t EstadoMotor() const;
    void PonEstadoSegunMotor(int32_t a);
    void ReclamaPaso();
    bool SiguientePaso();
    bool AvanzaEtapa();
    bool AndaHacia(EtapaCamino* p, EtapaCamino* q, EtapaCamino* s);
    bool UltimaEtapa();
    bool EjecutaTransicion(EtapaCamino* p, EtapaCamino* q);
    void CambiaPostura();
    // The go-to orders, 3D with the profile on.
    void Ve(const Vector3D& punto, PoligonoMapa* poligono);
    void VePorTramo(const Vector3D& punto, PoligonoMapa* poligono, TramoPoligono* tramo, int32_t subtramo,
                    const Vector3D& siguiente);
    uint32_t OpcionesOrden() const;
    float VelocidadColumna(int32_t columna) const { return GetVelocidad(bicho, columna); }
    int32_t ColumnaAndar() const { return corre ? VELRUTA_CORRER : VELRUTA_ANDAR; }
    int32_t ColumnaNadar() const { return corre ? VELRUTA_NADAR_RAPIDO : VELRUTA_NADAR; }
    // The crossing of an interior door.
    bool EmpiezaCruce(EtapaCamino* p);
    void PasoCruce();
    bool PreparaCruce();
    void FallaCruce();
    // The height profile.
    bool ConstruyePerfil();
    void CalculaHorizonte(int32_t desde);
    float AlturaPerfil(float alturaPropia) const;
    void LimpiaBanderas();
    void Reinicia();

    // ---- Fields, in their order ----
    uint8_t configurado = 0;
    int32_t estado = SEGUIDOR_PARADO;
    uint8_t siguiendo = 0;
    uint8_t rutaPuesta = 0;
    Bicho* bicho = nullptr;
    Camino* camino = nullptr;
    float velocidad = 0.0f;
    uint8_t corre = 0;
    int32_t siguienteEtapa = 0;
    int32_t etapaActual = 0;
    uint8_t terminado = 0;
    uint8_t posturaPendiente = 0;
    uint8_t posturaMoviendo = 0;
    uint8_t restauraVelocidad = 0;
    uint8_t posturaHecha = 0;
    uint8_t levantado = 0;
    int32_t tipoPostura = 2;
    uint8_t movimientoDirecto = 0;
    // The start options, one byte each: follow, stand up, special fences, order, teleport
    // crossing, no dive, height profile.
    uint8_t opSigue = 0, opLevanta = 0, opVallasEspeciales = 0, opOrden = 0, opTeletransporte = 0, opNoZambulle = 0,
            opPerfil = 0;
    int32_t pasosRestantes = 0;
    int32_t ultimoPasoReclamado = -1;
    uint8_t cruzando = 0;
    int32_t faseCruce = 0;
    Bicho* puertaCruce = nullptr;
    uint8_t enTransicion = 0;
    uint8_t aguaTrasTransicion = 0;
    Vector3D puntoA, puntoB;
    uint8_t colocacionPendiente = 0;
    uint8_t usandoEscala = 0;
    float alturaBase = 0.0f, distanciaBase = 0.0f, pendiente = 0.0f;
    int32_t reservado = 0;
    Vector3D posicionInicio;
    int32_t numPuntosPerfil = 0;
    std::unique_ptr<float[]> perfil;  // pairs {distance, height}
    int32_t capacidadPerfil = 0;
    int32_t indiceHorizonte = 1;
    int32_t indicePerfil = 0;
    TramoPoligono* tramoEntrada = nullptr;
    TramoPoligono* tramoSalida = nullptr;
    Vector3D puntoTramoEntrada, puntoTramoSalida, posicionEntrada, posicionSalida;
    PoligonoMapa* poligonoEntrada = nullptr;
    PoligonoMapa* poligonoSalida = nullptr;

    EntornoBuscador* entorno = nullptr;
};
