// Scenery and item behaviours whose construction, destruction and save belong with the behaviour
// registry: the flamethrower and its flame, the footprint, the ladder access, the alarm light, the smoke column, the campfire, the ladder, the
// fence, the pole, the lamp and the searchlight, the garage door, the hook and the sprite on a
// route. Each holds the
// fields its save keeps, in their saved order; configuration from data and per-tick logic are the
// scenery behaviours' own and are not here (the garage door's are in ComporPuertaGaraje.cpp, the footprint's in ComporDecorado.cpp, the lamp's and the alarm light's in ComporBombilla.cpp, the searchlight's with its save in ComporBombillaMovil.cpp). Loading publishes the kind code of the classes that
// have one into the owner, with the first own field as the kind data.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Objetos3D/GEListaImagenes.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class GEImagen;
class GEImagenRLE;
class GELibreriaGrafica;
class GEPaleta;
class PoligonoMapa;
class TramoPoligono;
class DescripcionFachada;
class ObjetoMundo;
class FormaVolumen;
class Cable;
class Luz;
class CurvaCubica;
struct PosMundo;

constexpr int32_t TIPO_COMPOR_SENUELO = 5;
constexpr int32_t TIPO_COMPOR_PISADA = 9;
constexpr int32_t TIPO_COMPOR_BOTIQUIN = 29;
constexpr int32_t TIPO_COMPOR_LANZALLAMAS = 35;
constexpr int32_t TIPO_COMPOR_BAZOOKA = 36;
constexpr int32_t TIPO_COMPOR_LLAMA = 41;
constexpr int32_t TIPO_COMPOR_ACCESO_ESCALA = 54;
constexpr int32_t TIPO_COMPOR_POSTE = 53;
constexpr int32_t TIPO_COMPOR_PUERTA_GARAJE = 88;

// The shape shared by these saves: the base part, then the class's own items; a failure releases
// the behaviour and answers 1. The carried items build on it (ComporObjetosInventario.h).
class ComporConGrabacion : public Compor {
public:
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;

protected:
    // Clears the own fields before a load.
    virtual void LimpiaCampos() = 0;
    // The own items; non-zero on failure.
    virtual int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
    // The kind code published into the owner on load (0: none), and also when the owner is
    // bound when asked, so that a world read from its mission already holds it.
    virtual int32_t GetCodigoTipo() const { return 0; }
    virtual void* GetDatosTipo() { return nullptr; }
    virtual uint32_t GetTamanoDatosTipo() const { return 0; }
    virtual bool PublicaAlEnlazar() const { return false; }

public:
    void PublicaTipo() override;
};

class ComporLanzallamas : public ComporConGrabacion {
public:
    ~ComporLanzallamas() override { DestruyeBase(); }
    int32_t combustible = 0;
    int32_t capacidad = 0;  // "CANT_DE_COMBUSTIBLE"
    float anchoLlama = 0.0f;  // "ANCHO_LLAMA"
    float largoLlama = 0.0f;  // "LARGO_LLAMA"
    float altoLlama = 0.0f;  // "ALTO_LLAMA"

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_LANZALLAMAS; }
    void* GetDatosTipo() override { return &combustible; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof combustible; }
};

// The flame a flamethrower throws: it burns whatever touches it when its carrier sees it, never
// the carrier itself. Published as kind 41, with no kind data.
class ComporLlama : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_TOCADO = 38;  // parameter: the bicho that touches it
    static constexpr int32_t PLANTILLA_IMPACTO_FUEGO = 13;
    ~ComporLlama() override { DestruyeBase(); }
    // The carrier found in the world by the name in "LANZALLAMAS_DUENO" (none for an empty name).
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Unbinding takes the kind back from the owner.
    void QuitaDueno() override;
    // A toucher other than the carrier is hurt when the line between it and the carrier (both at
    // the height of their collision volumes; the carrier at the window it uses) is clear. A
    // flame without a carrier cannot tell and hurts nobody.
    void RecibeEvento(int32_t codigo, void* parametro) override;
    Bicho* portador = nullptr;  // "LANZALLAMAS_DUENO"

protected:
    void LimpiaCampos() override { portador = nullptr; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_LLAMA; }
    bool PublicaAlEnlazar() const override { return true; }
};

struct DatosComporPisada;

// A footprint: published as kind 9, seen by the senses that look for prints (a perception bit of
// the owner), it enters the world's visible list on its first tick and is deleted when its life
// runs out.
class ComporPisada : public ComporConGrabacion {
public:
    static constexpr uint32_t PERCEPCION_PISADA = 0x80;  // in the owner's creature word
    ~ComporPisada() override { DestruyeBase(); }
    // "DUENOPISADA" (the author, found in the world by name), "TIEMPOVIDA" and "ANGULO".
    int32_t Inicializa(const NodoDatos* nodo) override;
    // A footprint made in play, from the maker's record.
    int32_t InicializaDesde(const DatosComporPisada& datos);
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void Actualiza() override;
    Bicho* autor = nullptr;  // "DUENOPISADA"
    float angulo = 0.0f;  // "ANGULO"
    int32_t ticksVida = 0;  // "TIEMPOVIDA"
    int32_t reserva = 0;  // the footprint's number in its trail
    uint8_t colocada = 0;  // in the world's visible list

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_PISADA; }
    void* GetDatosTipo() override { return &autor; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof autor; }
};

// A ladder's access point at one of its destinations: which end it is, where a climber comes out
// there, and the ladder. Published as kind 54; usable while it names its ladder.
class ComporAccesoEscala : public ComporConGrabacion {
public:
    ~ComporAccesoEscala() override { DestruyeBase(); }
    // Publishes kind 54 and enters the owner in the world's index of ladder accesses on its
    // floor polygon; unbinding takes both back.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    uint8_t superior = 0;  // 1 at the upper destination, 0 at the lower one
    Vector3D posicion;
    uint32_t angulo = 0;
    PoligonoMapa* poligono = nullptr;
    Bicho* escala = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_ACCESO_ESCALA; }
    void* GetDatosTipo() override { return &superior; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof superior; }
    bool PublicaAlEnlazar() const override { return true; }
};

// An alarm beacon: while an alarm runs (227 to 226) its glow pulses in and out over 21 ticks.
// Its state is published as kind 100.
class ComporLuzAlarma : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_APAGA = 226;
    static constexpr int32_t EVENTO_ENCIENDE = 227;
    ~ComporLuzAlarma() override { DestruyeBase(); }
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    void PostActualiza() override;
    int32_t estado = 0;  // 1 while on
    int32_t pulso = 0;  // -10 to 10
    int32_t nivel = 0;  // the glow's shade level: 0 brightest, 10 darkest

protected:
    void LimpiaCampos() override { estado = pulso = nivel = 0; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return 100; }
    void* GetDatosTipo() override { return &estado; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof estado; }
};

class ComporColumnaHumo : public ComporConGrabacion {
public:
    ~ComporColumnaHumo() override { DestruyeBase(); }
    int32_t cantidad = 0;  // "CANTIDAD"
    int32_t duracion = 0;  // "DURACION"
    int32_t tamano = 0;  // "TAMANO" minus one
    int32_t radio = 0;  // "RADIO"
    int32_t oscuro = 0;  // "OSCURO"
    Vector3D posicion;  // "POSICION"
    int32_t enMarcha[2] = {};

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class ComporFogata : public ComporConGrabacion {
public:
    ~ComporFogata() override { DestruyeBase(); }
    int32_t enMarcha[2] = {};
    Vector3D posicion;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

// ---- Ladders, fences, poles, lamps, garage doors, hooks and sprites on a route -------------

// One of a ladder's destinations: where a climber comes out at that end (often in another scene);
// none without a polygon.
struct DestinoEscala {
    PoligonoMapa* poligono = nullptr;
    Vector3D posicion;
    uint32_t angulo = 0;
};

// The record a ladder publishes: its geometry, its destinations, its flags and its occupant counts.
struct RegistroEscalada {
    float altura = 0.0f;  // upper floor height at the top point minus lower floor height at the foot point
    float alturaPie = 0.0f;  // the height of the lower end of a hung sheet ladder
    Vector3D puntoArriba;  // 10 units in front of the top edge, on the upper floor
    Vector3D puntoAbajo;  // 12 units in front of the bottom edge, on the lower floor
    Vector3D posAnimCima;
    Vector3D posAnimBase;
    Vector3D puntoSalidaSubida;  // with an upper destination: over the foot point, 50 below the top
    PoligonoMapa* poligonoArriba = nullptr;
    PoligonoMapa* poligonoAbajo = nullptr;
    TramoPoligono* tramoAbajo = nullptr;  // of the lower floor, toward the upper one
    TramoPoligono* tramoArriba = nullptr;  // of the upper floor, toward the lower one
    DestinoEscala destinoSubida;  // "DESTINO_SUBIDA"
    DestinoEscala destinoBajada;  // "DESTINO_BAJADA"
    DestinoEscala destinoTercero;  // never set; only saved and loaded
    Vector3D posReposo;  // where the ladder is put when taken down
    PoligonoMapa* poligonoReposo = nullptr;
    uint32_t anguloReposo = 0;
    uint8_t portatil = 0;  // "PORTATIL" or "SABANA"
    uint8_t desplegada = 0;
    uint8_t franjaSuperior = 0;  // the upper floor is a strip nobody stands on
    uint8_t sujeta = 0;  // hangs from a window (`portador`)
    uint8_t usable = 0;
    uint8_t automatica = 0;  // "AUTOMATICA"
    uint8_t accesoEscotilla = 0;  // "ACCESO_ESCOTILLA"
    uint8_t sabana = 0;  // "SABANA"
    uint8_t enCama = 0;  // "EN_CAMA"
    uint8_t llegaAlSuelo = 0;
    float longitudSabana = 0.0f;  // "LONGITUD_SABANA"
    uint32_t numUnidades = 0;  // "NUMUNIDADES"
    uint8_t dibujarNoPreferente = 0;  // "DIBUJAR_COMO_NO_PREFERENTE"
    Bicho* portador = nullptr;  // the window a sheet ladder hangs from
    Bicho* propioBicho = nullptr;
    int32_t usos[3] = {};  // occupant counts, kept by the pedestrian motor
};

// A ladder: reads its two points and destinations, works out where it stands between its two
// floors when it enters the world, publishes its record as kind 3, 70 or 122, links its two edges
// for the route search, makes access points at its destinations and keeps the occupant counts. A
// portable, sheet or automatic ladder is set up, taken down, rolled and unrolled by its events,
// each playing its animation for a number of ticks.
class ComporEscala : public ComporConGrabacion {
public:
    ~ComporEscala() override;
    uint8_t Libera() override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // Publishes the kind and record again and, after a saved game, links the ladder when it is a
    // passage (`IsEnlazable`).
    void PublicaTipo() override;
    void PostActualiza() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // A sheet ladder's sheets over the most a stack of them holds; false for other ladders.
    bool GetTextoEstado(char* buffer, int32_t longitud) override;

    // One more, or one fewer (never below 0), in one of the three occupant counts (0 to 2).
    void EntraUso(int32_t cuenta);
    void SaleUso(int32_t cuenta);
    // A portable ladder that is neither automatic nor a hatch one: it can be taken down.
    bool IsQuitable() const;
    bool IsOcupada() const { return escalada.usos[0] != 0 || escalada.usos[1] != 0 || escalada.usos[2] != 0; }
    // The kind the owner takes: 70 portable, 122 portable sheet or hatch ladder while removable, 3.
    int32_t GetTipo() const;
    // Whether a loaded or bound ladder is a passage the world links: a fixed ladder while active
    // (an automatic one also unrolled), a portable one set up and not being taken down; never
    // while hung from a window, as a sheet ladder short of the ground, or as a hatch ladder.
    bool IsEnlazable() const;
    // The frames of its animation's `frames` a ladder's set-up shows for its height: one for no
    // height, one fewer than all from 817.63 up.
    static int32_t GetFramesVisibles(float altura, int32_t frames);

    // The events the ladder takes; their parameter is given with each.
    static constexpr int32_t EVENTO_SOLTADA = 42;  // the item was dropped
    static constexpr int32_t EVENTO_COGIDA = 43;  // the item was taken
    static constexpr int32_t EVENTO_USO = 46;  // an automatic ladder rolls or unrolls
    static constexpr int32_t EVENTO_APOYA = 62;  // set against an edge: a `PuntoTramoAcceso`
    static constexpr int32_t EVENTO_CUELGA = 63;  // hung from a window: the window bicho
    static constexpr int32_t EVENTO_RECOGE = 64;  // taken down: the character
    static constexpr int32_t EVENTO_DESPLIEGA = 65;  // set up: the character
    static constexpr int32_t EVENTO_CANCELA = 66;
    static constexpr int32_t EVENTO_FIN_OPERACION = 67;  // sent to the operator at an end
    // The states of `estado`.
    enum : int32_t { REPOSO = 0, RECOGIENDO = 1, DESPLEGANDO = 2, ENROLLANDO = 3, DESENROLLANDO = 4 };

    uint8_t activada = 0;  // "ACTIVADA"
    Vector3D puntoBajo;  // "PUNTOBAJO"
    Vector3D puntoAlto;  // "PUNTOALTO"
    RegistroEscalada escalada;
    int32_t estado = 0;  // 0 idle, 1 taking down, 2 setting up, 3 rolling up, 4 unrolling
    Bicho* operador = nullptr;
    int32_t ticksRestantes = 0;
    int32_t ticksFin = 0;
    uint32_t framesVisibles = 0;
    DatosTramosAcceso enlace;  // the kind data: the two edges the ladder joins
    // The "ZONASEL" shapes of the two destinations, handed to the access points made there; owned
    // until then and never saved.
    FormaVolumen* zonaSubida = nullptr;
    FormaVolumen* zonaBajada = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return GetTipo(); }
    void* GetDatosTipo() override { return &enlace; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof enlace; }

private:
    // Writes the kind and the record into the owner (the link is left as it is).
    void PublicaRegistro();
    void LiberaZonas();
    // Where a fixed ladder stands: between its two floors, against a strip's edge, or rolled up
    // at its top when automatic.
    void ColocaFija();
    void ColocaEntrePuntos();
    void ColocaAutomatica();
    // Set against the top edge `arriba` at `punto`; with `comprueba`, only when the twin edge is
    // passable there.
    void ApoyaEnTramo(TramoPoligono* arriba, const Vector3D& punto, bool comprueba);
    void CuelgaDeVentana(Bicho* ventana);
    void Despliega(Bicho* personaje);
    void Recoge(Bicho* personaje);
    void Cancela();
    void Desenrolla();
    void Enrolla();
    // The ends of the four operations, when their countdown runs out.
    void FinDespliegue();
    void FinRecogida();
    void FinDesenrollado();
    void FinEnrollado();
    // The rolled pose of a ladder lying as an item.
    void PoseEnrollada();
    void AplicaOrden();
    // The selection shape placed on the ladder, turned and in its scene.
    void AjustaZona();
    // The upper (lower) access point at a destination; nothing when the bicho cannot be made.
    Bicho* CreaAcceso(bool superior, const DestinoEscala& destino, FormaVolumen*& zona);
    void Conecta();
    void Desconecta();
    void AvisaOperador();
    void TerminaOperacion();
};

// Whether the parameter of a fence's event 156 marks it in use: the event's senders hand a
// pointer to a 32-bit word, 1 while a character comes to work on it and 0 when he no longer does;
// a null parameter is 0 too.
inline bool IsTocada(const void* parametro)
{
    return parametro != nullptr && *static_cast<const int32_t*>(parametro) != 0;
}

// The ladder record of a ladder bicho (kinds 3, 70 and 122 published by `ComporEscala`); null for
// any other bicho.
ComporEscala* GetComporEscala(const Bicho* bicho);

// The bit a bound fence sets in its owner's second object mask (`PALABRA_COMPOR_2`, the word the
// nearby-object queries test): a plain fence characters may be ordered to vault.
constexpr uint32_t MASCARA_B_VALLA = 0x100;
// A ladder's bits: in the second object mask, a ladder characters may be ordered to climb and a
// ladder access point; in the pick-up mask (`PALABRA_INTERFAZ`, the third kind word), a portable
// ladder that can be taken down, cleared while someone is on it.
constexpr uint32_t MASCARA_B_ESCALA = 0x40;
constexpr uint32_t MASCARA_B_ACCESO_ESCALA = 0x200000;
constexpr uint32_t MASCARA_R_QUITABLE = 0x40000;

class ComporValla : public ComporConGrabacion {
public:
    ~ComporValla() override { DestruyeBase(); }
    // The fence's line, scenario, height, clearances and the sides it may be crossed from; 1 (and
    // left uninitialised) when no floor lies under its start point.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Publishes the record and puts the owner in its scenario's fences.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // Knocked down by event 51, or by event 6 carrying an impact of code 8 or 9.
    void RecibeEvento(int32_t codigo, void* parametro) override;
    DatosValla datos;  // published as the fence's kind data
    DescripcionFachada* fachada = nullptr;  // saved by its index
    int32_t enMarcha = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_VALLA; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }
};

// A pole characters climb, from which a cable may run. Its record is published as the kind data.
constexpr uint32_t MASCARA_B_POSTE = 0x1000000;  // in the owner's second object mask
constexpr int32_t TAM_NOMBRE_CABLE_POSTE = 32;

class ComporPoste : public ComporConGrabacion {
public:
    ~ComporPoste() override { DestruyeBase(); }
    // "ALTURA", "RADIO_POSTE_OCLUSOR", "POSICION_POSTE_OCLUSOR", "CABLE", "POSICION_BICHO" and
    // "POSICION_ESCALAR_ALTERNATIVA"; 0.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Publishes the record with the owner's heading and marks the owner climbable.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // Pins the selection shape on the pole, finds the named cable and, with "POSICION_BICHO",
    // places the owner there.
    void PostActualiza() override;
    // Where a character stands to start climbing: on the cable's line 18 from the pole (or the
    // alternative point) when it carries a cable, else 18 behind the pole's heading; on walkable
    // floor reached from the pole that is not barbed wire. False when there is none. Always asked
    // with the pole's own bicho.
    bool GetPosicionBicho(const Bicho* poste, PosMundo& salida) const;

    float altura = 0.0f;  // "ALTURA"
    int32_t radioOclusor = 0;  // "RADIO_POSTE_OCLUSOR"
    uint8_t conPosicionAlternativa = 0;
    Vector3D posicionAlternativa;  // "POSICION_ESCALAR_ALTERNATIVA"
    Vector3D posicionOclusor;  // "POSICION_POSTE_OCLUSOR"
    uint32_t angulo = 0;  // the owner's heading when bound
    Cable* cable = nullptr;  // the world cable named by "CABLE", saved by its index
    // Not saved:
    uint8_t conPosicionBicho = 0;
    Vector3D posicionBicho;  // "POSICION_BICHO"
    char nombreCable[TAM_NOMBRE_CABLE_POSTE] = {};  // "CABLE"

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_POSTE; }
    void* GetDatosTipo() override { return &altura; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof altura; }
};

// The pole behaviour of a bicho; null for any other bicho.
ComporPoste* GetComporPoste(const Bicho* bicho);

constexpr int32_t TAM_DESTROZO_BOMBILLA = 50;

// A fixed lamp: its light points at a spot, circles round it or blinks; a hit can break it, and
// it may show a graphic element of its scenario lit or dark. Switches turn it off (226) and on
// (227), telling them it acted.
class ComporBombilla : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t EVENTO_ROMPE = 223;
    static constexpr int32_t EVENTO_APAGA = 226;  // parameter: the accepted byte
    static constexpr int32_t EVENTO_ENCIENDE = 227;
    // The ticks between blink changes, walked by every lamp with its own index.
    static constexpr int32_t NUM_PARPADEOS = 8;
    static constexpr int32_t kParpadeo[NUM_PARPADEOS] = {20, 2, 30, 3, 3, 20, 30, 1};

    ~ComporBombilla() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // "POS_TARGET_LUZ" (required), "RADIO_LUZ", "VEL_GIRO", "PARPADEANTE", "CON_FOCOGRAFICO",
    // "DESTROZO_ASOCIADO", "ROMPIBLE".
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Makes the light, placed at the owner and aimed at the spot, and lights the graphic element.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PublicaTipo() override;

    uint8_t girando = 0;
    uint8_t parpadeante = 0;  // "PARPADEANTE"
    uint8_t conFoco = 0;  // "CON_FOCOGRAFICO": the drawn beam
    uint8_t encendida = 1;
    uint8_t rota = 0;
    uint8_t rompible = 0;  // "ROMPIBLE"
    int32_t indiceDestrozo = -1;
    int32_t velGiro = 0;  // "VEL_GIRO", degrees a tick
    int32_t indiceParpadeo = 0;  // 0 to 7
    int32_t cuentaParpadeo = 0;
    float radioLuz = 64.0f;  // "RADIO_LUZ"
    float radioGiro = 0.0f;
    char destrozoAsociado[TAM_DESTROZO_BOMBILLA] = {};  // "DESTROZO_ASOCIADO"
    uint32_t anguloGiro = 0;
    Vector3D objetivo;  // "POS_TARGET_LUZ"
    Luz* luz = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    void CambiaDestrozo(bool estado);
};

// A node of a searchlight's route: its place and its id.
struct NodoBombillaMovil {
    Vector3D posicion;
    int32_t id = 0;
};
// An edge of the route, from node 0 to node 1 with the tangents R1 at the start and R4 at the end;
// in the chain it is oriented in chain order. The node pointers are found again by id after a load.
struct AristaBombillaMovil {
    int32_t id = 0;
    const NodoBombillaMovil* nodos[2] = {};
    int32_t idNodos[2] = {};
    float r1[2] = {};
    float r4[2] = {};
};
// Where the spot starts braking (or stops speeding up): an edge of the chain and the position on
// it in chain orientation, with whether it was passed since the last segment change.
struct MarcaFrenadaBombillaMovil {
    int32_t arista = -1;
    float posicion = 0.0f;
    uint8_t pasada = 0;
};

// The most nodes or edges a searchlight's route may hold, read or loaded.
constexpr int32_t MAX_NODOS_BOMBILLA_MOVIL = 4096;

// A searchlight worked by an enemy soldier: its spot runs along a route of cubic segments,
// speeding up after each end and braking before the next, and turns back (or jumps to the other
// end) there. The soldier gives it the target he is after (217) and takes it back (218): the spot
// leaves the route, goes to the target and follows it, waits 50 ticks once it is lost and returns.
// Switches turn it off (226) and on (227) without being told it acted; a hit may break it.
class ComporBombillaMovil : public ComporConGrabacion {
public:
    enum Estado : int32_t {
        SIN_EMPEZAR = 0,
        EN_RUTA = 1,
        HACIA_OBJETIVO = 2,
        SIGUIENDO = 3,
        ESPERANDO = 4,
        VOLVIENDO = 5
    };
    enum ModoVelocidad : int32_t { CRUCERO = 0, ACELERANDO = 1, FRENANDO = 2 };
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t EVENTO_OBJETIVO = 217;  // parameter: the target reference
    static constexpr int32_t EVENTO_SIN_OBJETIVO = 218;
    static constexpr int32_t EVENTO_ROMPE = 223;
    static constexpr int32_t EVENTO_APAGA = 226;
    static constexpr int32_t EVENTO_ENCIENDE = 227;
    static constexpr int32_t TICKS_ESPERA = 50;
    // A followed target farther than this from the spot is dropped.
    static constexpr float DISTANCIA_PERDIDA = 64.0f;
    static constexpr const char* kGraficoBrillo = "GLOWFOCO.AN2";

    ComporBombillaMovil();
    ~ComporBombillaMovil() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // "RADIO_LUZ", "PINGPONG", "VELOCIDAD", "VELOCIDADZ", "NUM_TICKS_FRENADA", "KEYS" (the route)
    // and "ROMPIBLE"; 1 without the speeds, the braking ticks or the route node, or for an edge
    // naming a missing node.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Makes the light (with a drawn beam); refuses the owner when it cannot.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PublicaTipo() override;
    // Puts the spot on its route, lights it and makes the lens's glow.
    void PostActualiza() override;

    // The spot's point on the current segment at `parametro`, and the braking marks for a
    // distance (exposed for the checks of the route's speed profile).
    Vector3D GetPuntoRuta() const;
    void CalculaMarcas(float distancia);

    // ---- Saved fields, in their order ----
    int32_t estado = SIN_EMPEZAR;
    int32_t modoVelocidad = ACELERANDO;
    int32_t espera = 0;
    Vector3D puntoRuta;
    uint8_t pingPong = 1;  // "PINGPONG"
    uint8_t encendida = 1;
    uint8_t rompible = 0;  // "ROMPIBLE"
    uint8_t rota = 0;
    float radioLuz = 64.0f;  // "RADIO_LUZ"
    float velocidad = 0.0f;
    float velocidadMax = 0.0f;  // "VELOCIDAD"
    float velocidadZ = 0.5f;  // "VELOCIDADZ"
    float aceleracion = 0.0f;
    Luz* luz = nullptr;
    ReferenciaObjetivo objetivo;
    std::unique_ptr<CurvaCubica> curvaActual;
    std::unique_ptr<CurvaCubica> curvaSiguiente;
    uint8_t haySiguiente = 0;
    int32_t tramo = -1;
    int32_t tramoSiguiente = -1;
    float parametro = 0.0f;
    uint8_t adelante = 1;
    float alturaSuelo = 0.0f;
    float alturaApunte = 0.0f;
    int32_t reservado = 1;
    std::vector<NodoBombillaMovil> nodos;
    std::vector<AristaBombillaMovil> cadena;  // the route in chain order
    MarcaFrenadaBombillaMovil marcas[2];  // from the start of the chain and from its end
    int32_t ticksFrenada = 0;  // "NUM_TICKS_FRENADA"
    float longitudRuta = 0.0f;
    int32_t reservado2 = 0;
    int32_t aristaInicial = -1;  // "ARISTA_INICIAL"
    float lambdaInicial = 0.5f;  // "LAMBDA_INICIAL"
    uint8_t sentidoInicial = 1;  // "SENTIDO_INICIAL_DEFECTO"
    std::vector<AristaBombillaMovil> aristas;  // as read, not saved
    float avanceIrA = 0.0f;
    float avanceSiguiendo = 0.0f;
    float avanceVolviendo = 0.0f;
    std::unique_ptr<ObjetoMundo> brillo;  // the lens's glow

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    bool IsConRuta() const { return !cadena.empty() && curvaActual != nullptr; }
    // Reads "KEYS": 1 for an edge naming a missing node; a route that cannot be made leaves none.
    int32_t LeeRuta(const NodoDatos* claves);
    // Orders the edges into the chain; false when they do not make an open chain.
    bool HazCadena();
    void QuitaRuta();
    // The segment step: advances to the next entry of the chain after the spot ran off the
    // current one (or only fits the curves at the start).
    void CambiaTramo(bool avanza);
    void AjustaCurva(CurvaCubica& curva, int32_t indice) const;
    // The floor height under a point of the owner's scenario; false without a floor there.
    bool GetAlturaSuelo(float x, float y, float& altura) const;
    void AvanzaRuta();
    void CompruebaMarcas(int32_t modoAnterior);
    void ApuntaRuta();
    // Whether a target is held and may be looked at, and whether the light lights it.
    bool IsConObjetivo() const;
    // Targets count unless the owner is not allied and the squad is hidden from the enemy.
    bool IsObjetivoPosible() const;
    bool IsObjetivoIluminado() const;
    Vector3D GetPosicionObjetivo() const;
    // Moves the aimed point towards a point by at most `avance`; the distance before the move.
    float AcercaApunte(const Vector3D& destino, float avance);
    void EligeEstadoObjetivo();
    void GiraCabeza();
    void CreaBrillo();
    void ApagaLuz();
    void EnlazaNodos();

    Vector3D apunte;  // where the light aims now
};

// One of a garage door's two per-view sprites: whether it is shown, its name in the graphic
// library ("BITMAP%d"), the view slot of the door's graphic that shows it ("VISTABITMAP%d"), the
// roll offset it was last composed for (-1 never), and its clip and alias lines (16.16 fixed:
// start x and slope per row; the alias line starts at its row).
struct SpriteGaraje {
    static constexpr int32_t TAM_NOMBRE = 32;
    uint8_t presente = 0;
    char nombre[TAM_NOMBRE] = {};
    int32_t vista = -1;
    int32_t ultimoDesplazamiento = -1;
    int32_t clipX = 0;
    int32_t clipPendiente = 0;
    int32_t aliasX = 0;
    int32_t aliasFila = 0;
    int32_t aliasPendiente = 0;
};

// A roll-up garage door between a street and the garage inside, drawn as up to two sprites of a
// graphic library, each shown in one of the four view slots of the door's graphic and composed
// again for every roll offset: the rows from the offset down, cut by a clip line and split by an
// alias line into translucent and opaque runs. While the door stands more than half way up the
// automatic transfers of its sectors let pedestrians and vehicles through. It publishes the motion
// state as behaviour kind 88 and answers 226 (lower) and 227 (raise) from wherever the roll is.
class ComporPuertaGaraje : public ComporConGrabacion {
public:
    enum Movimiento : int32_t { ARRIBA = 0, ABAJO = 1, SUBIENDO = 2, BAJANDO = 3 };
    static constexpr int32_t TAM_LIBRERIA = 32;
    static constexpr int32_t NUM_VISTAS = 4;
    static constexpr int32_t NUM_SPRITES = 2;
    static constexpr int32_t EVENTO_BAJA = 226;  // parameter: a byte set to 1
    static constexpr int32_t EVENTO_SUBE = 227;
    // The sector flags of an automatic transfer open to pedestrians and to vehicles.
    static constexpr uint32_t SECTOR_PASO_PEATONES = 0x800000;
    static constexpr uint32_t SECTOR_PASO_VEHICULOS = 0x1000000;
    // The most transfer sectors a door reads or loads.
    static constexpr int32_t MAX_SECTORES = 4096;

    ComporPuertaGaraje();
    ~ComporPuertaGaraje() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    void PublicaTipo() override;
    void PostActualiza() override;

    // The roll offset at which the door counts as open: half the range, halved as integers.
    int32_t GetUmbral() const { return (desplazamientoMaximo - desplazamientoMinimo) / 2; }
    // The sprite composed for view slot i (0 to 3); null when none is shown there.
    const GEImagen* GetSpriteVista(int32_t i) const;
    const GEImagenRLE* GetSpriteCompuesto(int32_t i) const;
    // The door's graphic in the scenario's view; null without graphics.
    const ObjetoMundo* GetObjeto() const { return objeto.get(); }
    bool IsConGraficos() const { return libreriaGrafica != nullptr; }
    // Composes sprite s of the door for that roll offset from its source into `destino`: row i is
    // the source's row offset + i (empty outside the source), cut by the clip line (transparent on
    // its left with a negative slope, on its right otherwise, until the line leaves the width) and,
    // from the alias row on, split by the alias line into translucent runs (on its side) and opaque
    // runs. The run data takes exactly what the rows need. 0, or 1 with `destino` released.
    static int32_t Compone(const GEImagen& origen, const SpriteGaraje& s, int32_t desplazamiento, GEPaleta* paleta,
                           GEImagenRLE& destino);

    int32_t movimiento = ARRIBA;  // published as the owner's kind data
    SpriteGaraje sprites[NUM_SPRITES];
    char libreria[TAM_LIBRERIA] = {};  // "GRL"
    int32_t escenario = 0;  // "POS" / "ESC"
    uint32_t anguloVolumen = 0;  // from "VOL_POSINI" to "VOL_POSEND", less a quarter turn
    Vector3D volumenInicio;  // "VOL_POSINI"
    Vector3D volumenFin;  // "VOL_POSEND"
    float largoVolumen = 0.0f;
    float grosorVolumen = 5.0f;  // "VOL_GROSOR"
    float alturaVolumen = 0.0f;  // "VOL_ALTURA"
    int32_t desplazamiento = 0;  // the roll, in sprite rows
    int32_t desplazamientoMinimo = 0;  // "DESP_MIN_Y"
    int32_t desplazamientoMaximo = 0;  // "DESP_MAX_Y"
    uint8_t abierta = 0;  // the offset stands above the half of its range
    std::vector<PoligonoMapa*> poligonosPaso;  // the automatic-passage polygons

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_PUERTA_GARAJE; }
    void* GetDatosTipo() override { return &movimiento; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof movimiento; }

private:
    // The library, the source sprites, the composed ones and the door's graphic placed at the
    // volume's start, turned to its angle: 0, or 1 with nothing built.
    int32_t CreaGraficos();
    void QuitaGraficos();
    // Composes sprite i for the current offset unless it was last composed for it, and shows it in
    // its view slot.
    void ComponeSprite(int32_t i);
    void ActualizaSectores();
    void LeeSectores(const NodoDatos& nodo, int32_t lista);

    GELibreriaGrafica* libreriaGrafica = nullptr;  // the mission's, not owned
    const GEImagen* origenes[NUM_SPRITES] = {};
    std::unique_ptr<GEImagenRLE> compuestos[NUM_SPRITES];
    GEListaImagenes vistas;  // the four view slots of the door's graphic
    std::unique_ptr<ObjetoMundo> objeto;  // the door's graphic in the scenario's view
};

// The record a hook publishes of its rope: its height, its two standing points, floors and edges,
// where it is coiled when taken down, its flags, the window it hangs from and its climbers' counts.
struct RegistroColgado {
    float altura = 0.0f;  // at most 314 once hung
    Vector3D puntoArriba;  // 10 units in front of the top edge, on the upper floor
    Vector3D puntoAbajo;  // 12 units in front of the bottom edge, on the lower floor
    PoligonoMapa* poligonoArriba = nullptr;
    PoligonoMapa* poligonoAbajo = nullptr;
    TramoPoligono* tramoAbajo = nullptr;
    TramoPoligono* tramoArriba = nullptr;
    Vector3D posReposo;  // where the rope lies coiled once taken down
    PoligonoMapa* poligonoReposo = nullptr;
    uint32_t anguloReposo = 0;
    uint8_t desplegado = 0;  // the rope hangs
    uint8_t franjaSuperior = 0;  // the top floor is a strip nobody stands on
    uint8_t sujeto = 0;  // it hangs from a window, `portador`
    uint8_t usable = 0;
    uint8_t reservado = 0;  // saved as 0
    Bicho* portador = nullptr;  // the window it hangs from
    int32_t usos[3] = {};  // climbers' counts, kept by the climbing movement
};

// A grappling hook with its rope (kind 105): thrown onto a wall's top edge or hung out of a
// window, hooked or unrolled, and unhooked, each playing its optional animation for a number of
// ticks. A rope over a wall marks its two edges (`TRAMO_GANCHO_USADO`); one hung from a window is
// known to the window instead. The rope reaches at most 314 units.
class ComporGancho : public ComporConGrabacion {
public:
    ~ComporGancho() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // Publishes the kind and record again and, after a saved game, marks again the edges of a
    // rope hanging over a wall that is not being unhooked.
    void PublicaTipo() override;
    void PostActualiza() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // One more, or one fewer (never below 0), in one of the three climbers' counts (0 to 2).
    void EntraUso(int32_t cuenta);
    void SaleUso(int32_t cuenta);
    bool IsOcupado() const { return colgado.usos[0] != 0 || colgado.usos[1] != 0 || colgado.usos[2] != 0; }

    static constexpr float LONGITUD_CUERDA = 314.0f;
    static constexpr int32_t EVENTO_SOLTADO = 42;  // the item was dropped
    static constexpr int32_t EVENTO_LANZA = 68;  // thrown against an edge: a `PuntoTramoAcceso`
    static constexpr int32_t EVENTO_CUELGA = 69;  // hung from a window: the window bicho
    static constexpr int32_t EVENTO_DESCUELGA = 70;  // unhooked: the character
    static constexpr int32_t EVENTO_ENGANCHA = 71;  // hooked from below: the character
    static constexpr int32_t EVENTO_DESENROLLA = 72;  // unrolled from the window: the character
    static constexpr int32_t EVENTO_CANCELA = 73;
    static constexpr int32_t EVENTO_FIN_OPERACION = 74;  // sent to the operator at an end
    // The states of `estado`.
    enum : int32_t { REPOSO = 0, DESCOLGANDO = 1, ENGANCHANDO = 2, DESENROLLANDO = 3 };
    // The bit of the owner's second object mask while its rope may be climbed.
    static constexpr uint32_t MASCARA_B_CUERDA = 0x40000000u;

    Vector3D puntoBajo;  // "PUNTOBAJO"
    Vector3D puntoAlto;  // "PUNTOALTO"
    RegistroColgado colgado;
    int32_t estado = 0;  // 0 idle, 1 unhooking, 2 hooking from below, 3 unrolling from a window
    Bicho* operador = nullptr;
    int32_t ticksRestantes = 0;
    int32_t ticksFin = 0;
    uint32_t framesVisibles = 0;
    int32_t ticksJugados = 0;  // ticks of the hooking animation already played
    uint8_t tieneAnimacion = 0;  // the owner's set has the running operation's animation
    Vector3D posAnim;  // the display position during an operation
    DatosTramosAcceso enlace;  // the kind data: the two edges the rope joins

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_GANCHO; }
    void* GetDatosTipo() override { return &enlace; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof enlace; }

private:
    void PublicaRegistro();
    void ApoyaEnTramo(TramoPoligono* arriba, const Vector3D& punto);
    void CuelgaDeVentana(Bicho* ventana);
    void Engancha(Bicho* personaje, bool desdeVentana);
    void Descuelga(Bicho* personaje);
    void Cancela();
    void FinDescolgado();
    void FinEnganche(bool desdeVentana);
    void AjustaZona();
    void PoseSuelo();
    void AvisaOperador();
    // The window's outer point raised by 50, when the rope from it reached its full length.
    bool GetCimaVentana(Vector3D& cima) const;
    bool IsCuerdaEnPared() const { return colgado.sujeto == 0; }
};

// A placed graphic that slides in a straight line from its start to its end point at a fixed
// speed when a mission event (its "FLI_EVENTO" code, event 50) or a switch (227) starts it,
// carrying or hiding the bichos that stand on its named map zone. Published as kind 108, with no
// kind data.
constexpr int32_t TIPO_COMPOR_SPRITE_CON_RUTA = 108;
constexpr int32_t TAM_NOMBRE_SPRITE_CON_RUTA = 32;

class ComporSpriteConRuta : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_MISION = 50;  // parameter: the 32-bit event code
    static constexpr int32_t EVENTO_ENCIENDE = 227;

    ComporSpriteConRuta();
    ~ComporSpriteConRuta() override;
    uint8_t Libera() override;
    // "CON_RUTA", "PETA_BICHOS_ENCIMA_AL_MOVERSE", "FLI_EVENTO"; with a route "POSINI", "POSEND",
    // "VELOCIDAD" and "ZONA_MOVIBLE"; always "ALTURA", "VERTICES" and "ANI". 0.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Kind 108 and the subscription to its mission event.
    void PostActualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // One step while it moves; the graphic follows the owner.
    void Actualiza() override;
    // Starts: the graphic made again at the start point, the zone's bichos collected (or hidden),
    // and the movement begun when it has a route.
    void Arranca();

    uint8_t enMarcha = 0;  // moving
    uint8_t conRuta = 1;  // "CON_RUTA"
    uint8_t petaBichos = 0;  // "PETA_BICHOS_ENCIMA_AL_MOVERSE"
    uint32_t evento = 0;  // "FLI_EVENTO", four characters; 0 none
    char zonaMovible[TAM_NOMBRE_SPRITE_CON_RUTA] = {};  // "ZONA_MOVIBLE"
    std::vector<Bicho*> bichos;  // carried
    float velocidad = 0.0f;  // "VELOCIDAD"
    Vector3D posIni;  // "POSINI"
    Vector3D posFin;  // "POSEND"
    Vector3D pasoRuta;  // the unit direction from start to end times the speed
    float altura = 0.0f;  // "ALTURA"
    std::vector<Punto2D> puntos;  // "VERTICES": the graphic's footprint
    char ani[TAM_NOMBRE_SPRITE_CON_RUTA] = {};  // "ANI"
    std::unique_ptr<ObjetoMundo> objeto;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    void Paso();
    void CreaObjeto();
};
