#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/MiradaVentana.h"

#include <cmath>
#include <limits>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mapa/Area.h"
#include "base/RegistroCaras.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosAcciones.h"

namespace {

ServiciosInteraccion s_sinServicios;
ServiciosInteraccion* s_servicios = &s_sinServicios;
bool Instalados() { return s_servicios != &s_sinServicios; }
bool Llena(const char* d) { return Instalados() && s_servicios->IsParteLlena(d); }
const AltaGrupoCara ALTAS_INTERACCION[] = {
    {"ServiciosInteraccion", "the character data a player behaviour lends its bicho", "player characters",
     [] { return Llena("player characters"); }},
    {"ServiciosInteraccion", "the world's protected list", "animals and other characters",
     [] { return Llena("animals and other characters"); }},
    {"ServiciosInteraccion", "the published data of windows, ladders, posts and sector doors",
     "scenery behaviours' logic", [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosInteraccion", "the ladder and the post a character's motor holds", "pedestrian motor",
     [] { return Llena("pedestrian motor"); }},
    {"ServiciosInteraccion", "the passengers of a cabin", "vehicles", [] { return Llena("vehicles"); }},
};

constexpr uint32_t ESTADO_ENTIDAD_FUERA = 0x1u | 0x20u;

// clang-format off
constexpr FilaInteraccion FILAS[] = {
    //  kind  weapon               state   second  bicho 1/2/3    point 1/2/3    position 1/2/3
    {1, ARMA_PISTOLA,       0,      0,      {2, 11, -1},  {19, 26, -1}, {32, 54, -1}},
    {2, ARMA_FRANCOTIRADOR, 0x100u, 0,      {7, 8, 64},   {22, 23, 65}, {47, 49, 66}},
    {3, ARMA_FUSIL,         0,      0x400u, {9, 10, -1},  {24, 25, -1}, {51, 52, -1}},
    {4, ARMA_METRALLETA,    0,      0,      {3, 12, -1},  {20, 27, -1}, {34, 56, -1}},
    {5, ARMA_ARPON,         0,      0,      {0, 1, -1},   {15, 16, -1}, {30, 31, -1}},
    {7, ARMA_BAZOOKA,       0,      0,      {5, 6, -1},   {17, 18, -1}, {60, 61, -1}},
    {8, -1,                 0,      0,      {2, 11, -1},  {19, 26, -1}, {32, 54, -1}},
};
// clang-format on

bool Datos(const Bicho* personaje, DatosPersonajeInteraccion& datos)
{
    return personaje != nullptr && s_servicios->GetDatosPersonaje(personaje, datos);
}

ServiciosAcciones& A() { return GetServiciosAcciones(); }

int32_t Escena(PoligonoMapa* p) { return p != nullptr ? A().GetIndiceEscenario(p) : -1; }

// The floor polygon of a bicho, or of the vehicle it rides.
PoligonoMapa* SueloDe(const Bicho* b)
{
    return b->GetVehiculo() != nullptr ? b->GetVehiculo()->GetPoligono() : b->GetPoligono();
}

bool MismaEscena(PoligonoMapa* a, PoligonoMapa* b) { return a != nullptr && b != nullptr && Escena(a) == Escena(b); }

// Stance candidates from the window references.
int32_t Candidata(Bicho* personaje, const DatosPersonajeInteraccion& d, Bicho*& ventana)
{
    const bool usaVentana = A().GetVentanaEnUso(personaje) != nullptr;
    ventana = nullptr;
    if (d.ventanaA != nullptr) {
        ventana = d.ventanaA;
        return 3;
    }
    if (d.ventanaB != nullptr) {
        ventana = d.ventanaB;
        return usaVentana ? 2 : 3;
    }
    return usaVentana ? 2 : 1;
}

// The stance against a target polygon: through a named window its counterpart must stand in the
// target's scene. `conVehiculo` applies the vehicle rule to the counterpart's polygon.
int32_t Postura(Bicho* personaje, PoligonoMapa* sueloObjetivo, bool conVehiculo)
{
    DatosPersonajeInteraccion d;
    if (!Datos(personaje, d)) {
        return 0;
    }
    Bicho* ventana = nullptr;
    const int32_t candidata = Candidata(personaje, d, ventana);
    if (ventana == nullptr) {
        return candidata;
    }
    Bicho* otra = A().GetContraparteVentana(ventana);
    if (otra == nullptr) {
        return 0;
    }
    PoligonoMapa* sueloOtra = conVehiculo ? SueloDe(otra) : otra->GetPoligono();
    return MismaEscena(sueloOtra, sueloObjetivo) ? candidata : 0;
}

int32_t Clase(const Bicho* personaje) { return GetParamAccionAliado(GetIdentidadBicho(personaje)); }

// The check of the row's action for the stance the character would take (1 to `maxPostura`): the
// first stance's, the second's, or the third's; false for a stance out of range or without action.
template <class Primera, class Segunda, class Tercera>
bool PorPostura(const int32_t (&acciones)[3], int32_t postura, int32_t maxPostura, const Bicho* personaje,
                Primera&& primera, Segunda&& segunda, Tercera&& tercera)
{
    if (postura < 1 || postura > maxPostura || acciones[postura - 1] < 0) {
        return false;
    }
    const int32_t accion = acciones[postura - 1];
    const int32_t clase = Clase(personaje);
    switch (postura) {
    case 1: return primera(accion, clase);
    case 2: return segunda(accion, clase);
    default: return tercera(accion, clase);
    }
}

bool GeometriaBicho(const FilaInteraccion& f, Bicho* objeto, Bicho* personaje, int32_t maxPostura)
{
    return PorPostura(
        f.bicho, GetPosturaInteraccionBicho(objeto, personaje), maxPostura, personaje,
        [&](int32_t accion, int32_t clase) { return PuedeRealizarAccionA(accion, personaje, objeto, clase, 0, 1.0f); },
        [&](int32_t accion, int32_t clase) { return PuedeRealizarAccionB(accion, personaje, objeto, clase, 0, 1.0f); },
        [&](int32_t accion, int32_t clase) {
            return PuedeRealizarAccion64(accion, personaje, objeto, clase, 0, 1.0f);
        });
}

bool GeometriaPunto(const FilaInteraccion& f, const PuntoObjeto* punto, Bicho* personaje, int32_t maxPostura)
{
    return PorPostura(
        f.punto, GetPosturaInteraccionPunto(punto, personaje), maxPostura, personaje,
        [&](int32_t accion, int32_t clase) { return PuedeRealizarAccionC(accion, personaje, punto, clase, 0, 1.0f); },
        [&](int32_t accion, int32_t clase) { return PuedeRealizarAccionD(accion, personaje, punto, clase, 0, 1.0f); },
        [&](int32_t accion, int32_t clase) { return PuedeRealizarAccion65(accion, personaje, punto, clase, 0, 1.0f); });
}

bool GeometriaPosicion(const FilaInteraccion& f, const PosicionInteraccion* pos, Bicho* personaje, int32_t maxPostura)
{
    return PorPostura(
        f.posicion, GetPosturaInteraccionPosicion(pos, personaje), maxPostura, personaje,
        [&](int32_t accion, int32_t clase) {
            return PuedeRealizarAccionE(accion, personaje, &pos->punto, Escena(personaje->GetPoligono()), clase, 0,
                                        1.0f);
        },
        [&](int32_t accion, int32_t clase) {
            return PuedeRealizarAccionF(accion, personaje, &pos->punto, Escena(pos->poligono), clase, 0, 1.0f);
        },
        [&](int32_t accion, int32_t clase) {
            return PuedeRealizarAccionSobreSuelo(accion, personaje, &pos->punto, Escena(pos->poligono), clase, 0, 1.0f);
        });
}

// The target may be aimed at: present in the world, marked aimable, and not a big explosive with
// a protected bicho within its blast.
bool ObjetoApuntable(const Bicho* objeto, uint32_t bitApuntable)
{
    if (objeto == nullptr || (objeto->GetEstado(PALABRA_ENTIDAD) & ESTADO_ENTIDAD_FUERA) != 0 ||
        (objeto->GetEstado(PALABRA_COMPOR_1) & bitApuntable) == 0) {
        return false;
    }
    if (EsExplosivoGrande(objeto)) {
        const float r = GetRadioExplosivo(objeto) + 100.0f;
        Bicho* const* lista = nullptr;
        const int32_t n = s_servicios->GetProtegidos(lista);
        for (int32_t i = 0; i < n && lista != nullptr; ++i) {
            if (lista[i] != nullptr && DistanciaCuadBichos(lista[i], objeto) <= r * r) {
                return false;
            }
        }
    }
    return true;
}

// The kind check shared by the three kinds of target: `geometria` runs the geometry when asked
// to validate.
template <typename Geometria>
bool PorTipo(Bicho* personaje, int32_t tipo, bool validar, Geometria&& geometria)
{
    const FilaInteraccion* f = GetFilaInteraccion(tipo);
    DatosPersonajeInteraccion d;
    if (f == nullptr || !Datos(personaje, d)) {
        return false;
    }
    if (validar && !geometria(*f)) {
        return false;
    }
    if (f->arma < 0) {
        return true;
    }
    if ((d.palabraEstado & f->bitEstado) != f->bitEstado || (d.segundaPalabra & f->bitSegunda) != f->bitSegunda) {
        return false;
    }
    return d.armas[f->arma] != 0;
}

}  // namespace

void PonServiciosInteraccion(ServiciosInteraccion* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

ServiciosInteraccion& GetServiciosInteraccion() { return *s_servicios; }

const FilaInteraccion* GetFilaInteraccion(int32_t tipo)
{
    for (const FilaInteraccion& f : FILAS) {
        if (f.tipo == tipo) {
            return &f;
        }
    }
    return nullptr;
}

bool PuedeInteractuarConBicho(Bicho* objeto, Bicho* personaje, int32_t tipo, bool validar)
{
    if (!ObjetoApuntable(objeto, 0x2u)) {
        return false;
    }
    return PorTipo(personaje, tipo, validar,
                   [&](const FilaInteraccion& f) { return GeometriaBicho(f, objeto, personaje, 3); });
}

bool PuedeInteractuarConObjetivo(const PuntoObjeto* punto, Bicho* personaje, int32_t tipo, bool validar)
{
    if (punto == nullptr || !ObjetoApuntable(punto->dueno, 0x200u)) {
        return false;
    }
    return PorTipo(personaje, tipo, validar,
                   [&](const FilaInteraccion& f) { return GeometriaPunto(f, punto, personaje, 3); });
}

bool PuedeInteractuarConPunto(const PosicionInteraccion* posicion, Bicho* personaje, int32_t tipo, bool validar)
{
    if (posicion == nullptr || posicion->poligono == nullptr) {
        return false;
    }
    return PorTipo(personaje, tipo, validar,
                   [&](const FilaInteraccion& f) { return GeometriaPosicion(f, posicion, personaje, 3); });
}

bool PuedeInteractuarConPuntoXYZ(const Vector3D& punto, PoligonoMapa* poligono, Bicho* personaje, int32_t tipo,
                                 bool validar)
{
    const PosicionInteraccion p{punto, poligono};
    return PuedeInteractuarConPunto(&p, personaje, tipo, validar);
}

int32_t GetPosturaInteraccionBicho(Bicho* objeto, Bicho* personaje)
{
    if (objeto == nullptr) {
        return 0;
    }
    return Postura(personaje, SueloDe(objeto), true);
}

// The scope's window (reference A) counts toward an object point as toward a bicho or a position:
// without it a scoped rifle's shot at a dummy would be tested as a shot in the character's own
// scene, and a dummy at the window's far side, which that shot is for, could never be hit.
int32_t GetPosturaInteraccionPunto(const PuntoObjeto* punto, Bicho* personaje)
{
    if (punto == nullptr) {
        return 0;
    }
    return Postura(personaje, punto->poligono, false);
}

int32_t GetPosturaInteraccionPosicion(const PosicionInteraccion* posicion, Bicho* personaje)
{
    if (posicion == nullptr) {
        return 0;
    }
    return Postura(personaje, posicion->poligono, false);
}

bool CompruebaGeometriaPistola(Bicho* o, Bicho* p)
{
    return o != nullptr && GeometriaBicho(*GetFilaInteraccion(INTERACCION_PISTOLA), o, p, 2);
}
bool CompruebaGeometriaRifle(Bicho* o, Bicho* p)
{
    return o != nullptr && GeometriaBicho(*GetFilaInteraccion(INTERACCION_FUSIL), o, p, 2);
}
bool CompruebaGeometriaArpon(Bicho* o, Bicho* p)
{
    return o != nullptr && GeometriaBicho(*GetFilaInteraccion(INTERACCION_ARPON), o, p, 2);
}
bool CompruebaGeometriaPistolaPunto(const PuntoObjeto* o, Bicho* p)
{
    return o != nullptr && GeometriaPunto(*GetFilaInteraccion(INTERACCION_PISTOLA), o, p, 2);
}
bool CompruebaGeometriaRiflePunto(const PuntoObjeto* o, Bicho* p)
{
    return o != nullptr && GeometriaPunto(*GetFilaInteraccion(INTERACCION_FUSIL), o, p, 2);
}
bool CompruebaGeometriaArponPunto(const PuntoObjeto* o, Bicho* p)
{
    return o != nullptr && GeometriaPunto(*GetFilaInteraccion(INTERACCION_ARPON), o, p, 2);
}
bool CompruebaGeometriaPistolaPosicion(const PosicionInteraccion* o, Bicho* p)
{
    return o != nullptr && GeometriaPosicion(*GetFilaInteraccion(INTERACCION_PISTOLA), o, p, 2);
}
bool CompruebaGeometriaArponPosicion(const PosicionInteraccion* o, Bicho* p)
{
    return o != nullptr && GeometriaPosicion(*GetFilaInteraccion(INTERACCION_ARPON), o, p, 2);
}

// ---- Passage tests ----------------------------------------------------------------------

namespace {

constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t TIPO_ESCALA = 3;
constexpr int32_t TIPO_PUERTA_SECTOR = 52;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;
constexpr int32_t TIPO_PERSONAJE_SIN_VENTANAS = 28;

// Door entering modes and kinds.
constexpr int32_t MODO_BUCEAR = 2;
constexpr int32_t MODO_NADAR = 4;
constexpr int32_t PUERTA_ACUATICA = 6;

constexpr uint32_t ESTADO_CANIJO = 0x400u;  // entity-state bit of a small character
constexpr uint32_t TERCERA_SALTO = 0x20u;
constexpr uint32_t TERCERA_FACHADAS = 0x40000u;
constexpr uint32_t MODO_SIN_APUNTAR_VENTANA = 0x800000u;
constexpr uint32_t MODO_SIN_ESCENA = 0x1000u;
constexpr uint32_t HABIL_VENTANA_SALTO = 0x20u;
constexpr uint32_t PASO_NADAR = 0x4u;
constexpr uint32_t PASO_BUCEAR = 0x20u;
constexpr uint32_t PASO_COLARSE = 0x100u;
constexpr uint32_t PASO_CRAMPEABLE = 0x800u;
constexpr uint32_t PASO_ESCALABLE = 0x1000u;
constexpr uint32_t PASO_DERRIBAR = 0x20000u;
constexpr uint32_t PASO_CONDUCIR = 0x1000000u;
constexpr uint32_t ESTADO_SOPLETE = 0x200000u;
constexpr uint32_t ESTADO_FORZAR = 0x40000000u;
constexpr uint32_t SEGUNDA_CANDADO = 0x10000u;

// 30 degrees as a binary angle.
constexpr uint32_t TREINTA_GRADOS = 357913941u;
constexpr float DISTANCIA_RECORRIDO = 3.5f;

// Given, present in the world and of behaviour kind `tipo`.
bool Usable(const Bicho* objeto, int32_t tipo)
{
    return objeto != nullptr && (objeto->GetEstado(PALABRA_ENTIDAD) & ESTADO_ENTIDAD_FUERA) == 0 &&
           objeto->GetTipoCompor() == tipo;
}

const DatosPuerta* PuertaUsable(const Bicho* puerta)
{
    return Usable(puerta, TIPO_COMPOR_PUERTA) ? static_cast<const DatosPuerta*>(puerta->GetDatosTipo()) : nullptr;
}

bool MismaEscenaBichos(const Bicho* a, const Bicho* b) { return MismaEscena(SueloDe(a), SueloDe(b)); }

bool SinPasoEnUso(const Bicho* personaje)
{
    for (int32_t hueco = PASO_VENTANA; hueco <= PASO_OTRO; ++hueco)
        if (personaje->GetObjetoPaso(hueco) != nullptr) return false;
    return true;
}

bool SinReferenciasPaso(const DatosPersonajeInteraccion& d) { return d.pasoRef1 == nullptr && d.pasoRef2 == nullptr; }

bool EsCanijo(const Bicho* personaje) { return (personaje->GetEstado(PALABRA_ENTIDAD) & ESTADO_CANIJO) != 0; }

// Open when its open flag or second flag is set here or on its counterpart.
bool VentanaAbierta(const DatosVentana& v)
{
    if (v.abierta != 0 || v.segundaFlag != 0) {
        return true;
    }
    const DatosVentana* otra = v.enlazada != nullptr ? s_servicios->GetDatosVentana(v.enlazada) : nullptr;
    return otra != nullptr && (otra->abierta != 0 || otra->segundaFlag != 0);
}

// Free: usable, not open, its own second flag clear.
const DatosVentana* VentanaLibre(const Bicho* ventana)
{
    const DatosVentana* v = GetDatosVentanaUsable(ventana);
    return v != nullptr && v->segundaFlag == 0 && !VentanaAbierta(*v) ? v : nullptr;
}

// Free for the character: as free, or open but the window it uses.
const DatosVentana* VentanaLibrePara(const Bicho* ventana, const Bicho* personaje)
{
    const DatosVentana* v = GetDatosVentanaUsable(ventana);
    if (v == nullptr || v->segundaFlag != 0) {
        return nullptr;
    }
    return !VentanaAbierta(*v) || personaje->GetVentanaEnUso() == ventana ? v : nullptr;
}

bool EscenaActiva(int32_t escena) { return escena >= 0 && GetEscenarioGraficoActivo(escena) != nullptr; }
bool EscenaApagada(int32_t escena) { return escena >= 0 && GetEscenarioGraficoApagado(escena) != nullptr; }

// The window a ladder or a post held by the motor leads to, as the look-through test sees it.
Bicho* VentanaDeEscala(Bicho* personaje, Bicho* escala)
{
    if (escala == nullptr || personaje->GetEstadoFisico() != FST_ESCALANDO) {
        return nullptr;
    }
    const DatosEscalaInteraccion* e = s_servicios->GetDatosEscala(escala);
    if (e == nullptr || e->conVentana == 0 || e->ventana == nullptr) {
        return nullptr;
    }
    const DatosVentana* v = s_servicios->GetDatosVentana(e->ventana);
    return v != nullptr ? v->enlazada : nullptr;
}

Bicho* VentanaDePoste(Bicho* personaje, Bicho* poste)
{
    if (poste == nullptr || personaje->GetEstadoFisico() != FST_EN_CUERDA_GARFIO) {
        return nullptr;
    }
    const DatosPosteInteraccion* p = s_servicios->GetDatosPoste(poste);
    return p != nullptr && p->conVentana != 0 ? p->ventana : nullptr;
}

// Whether `hacia` lies within 30 degrees of the heading of the bicho at `desde`.
bool DentroDeTreintaGrados(const Bicho* desde, const Bicho* hacia)
{
    const uint32_t rumbo = AnguloBinarioDe(hacia->GetPosicion().x - desde->GetPosicion().x,
                                           hacia->GetPosicion().y - desde->GetPosicion().y);
    return DiferenciaAngulo(rumbo, desde->GetAngulo()) < TREINTA_GRADOS;
}

// The character-data flag rule of facades: crampons or plain climbing.
bool PermisoFachada(const DescripcionFachada* d, const DatosPersonajeInteraccion& datos)
{
    if (d == nullptr) {
        return false;
    }
    return ((d->flags & FACHADA_CRAMPEABLE) != 0 && (datos.habilidadesPaso & PASO_CRAMPEABLE) != 0) ||
           ((d->flags & FACHADA_ESCALABLE) != 0 && (datos.habilidadesPaso & PASO_ESCALABLE) != 0);
}

// The entering-mode rule: diving and swimming need free hands and the ability; other modes pass.
bool ReglaModoEntrada(int32_t modo, const Bicho* personaje, const DatosPersonajeInteraccion& d)
{
    if (modo == MODO_BUCEAR) {
        return personaje->GetEstadoFisico() != FST_LLEVANDO_ALGO && (d.habilidadesPaso & PASO_BUCEAR) != 0;
    }
    if (modo == MODO_NADAR) {
        return personaje->GetEstadoFisico() != FST_LLEVANDO_ALGO && (d.habilidadesPaso & PASO_NADAR) != 0;
    }
    return true;
}

bool ExtremoDeCable(const Cable* cable, const Bicho* ventana)
{
    return cable != nullptr && ventana != nullptr &&
           (cable->ventanaInicio == ventana || cable->ventanaFinal == ventana);
}

}  // namespace

const DatosVentana* GetDatosVentanaUsable(const Bicho* ventana)
{
    return Usable(ventana, TIPO_VENTANA) ? s_servicios->GetDatosVentana(ventana) : nullptr;
}

bool PuedeMirarPorVentana(Bicho* ventana, Bicho* personaje)
{
    if (ventana == nullptr || personaje == nullptr) return false;
    const DatosVentana* v = VentanaLibre(ventana);
    const ParametrosPersonaje* p = personaje->GetParametrosPersonaje();
    if (v == nullptr || p == nullptr || p->ventanaAsomado != nullptr || p->objetivoVentana != nullptr) return false;
    auto suelo = [](const Bicho* b) {
        return b->GetPortador() != nullptr ? b->GetPortador()->GetPoligono() : b->GetPoligono();
    };
    if (!MismaEscena(suelo(ventana), suelo(personaje))) return false;
    return EscenaActiva(v->escenaSalida);
}

bool PuedePasarVentana(Bicho* ventana, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    const DatosVentana* v = VentanaLibre(ventana);
    if (v == nullptr || (v->banderas & BANDERA_VENTANA_MIRA) == 0 || !Datos(personaje, d) ||
        !MismaEscenaBichos(ventana, personaje) || !SinReferenciasPaso(d) || !SinPasoEnUso(personaje)) {
        return false;
    }
    if (d.grupoFachada != -1 && (v->fachada == nullptr || v->fachada->grupo != d.grupoFachada)) {
        return false;
    }
    if (!EscenaActiva(ventana->GetEscenario())) {
        return false;
    }
    Bicho* escala = s_servicios->GetEscalaMotor(personaje);
    Bicho* poste = s_servicios->GetPosteMotor(personaje);
    if (personaje->GetTipoCompor() == TIPO_PERSONAJE_SIN_VENTANAS) {
        return false;
    }
    if (d.grupoFachada != -1) {
        return true;
    }
    if (v->fachada != nullptr) {
        if (escala != nullptr) {
            return VentanaDeEscala(personaje, escala) == ventana;
        }
        if (poste != nullptr) {
            return VentanaDePoste(personaje, poste) == ventana;
        }
        return false;
    }
    return escala == nullptr && poste == nullptr;
}

bool PuedeUsarPuerta(Bicho* puerta, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    const DatosPuerta* p = PuertaUsable(puerta);
    if (p == nullptr || p->IsAbierta() || !Datos(personaje, d) || !MismaEscenaBichos(puerta, personaje) ||
        !SinReferenciasPaso(d) || !SinPasoEnUso(personaje)) {
        return false;
    }
    const int32_t estado = personaje->GetEstadoFisico();
    if (estado == FST_ESCALANDO && s_servicios->GetEscalaMotor(personaje) != nullptr) {
        return false;
    }
    if (estado == FST_EN_CUERDA_GARFIO && s_servicios->GetPosteMotor(personaje) != nullptr) {
        return false;
    }
    return !(estado == FST_ENFACHADA && personaje->GetObjetoNavegacion() != nullptr);
}

bool PuedeUsarEscala(Bicho* escala, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    if (!Usable(escala, TIPO_ESCALA) || !Datos(personaje, d)) {
        return false;
    }
    const DatosEscalaInteraccion* e = s_servicios->GetDatosEscala(escala);
    return e != nullptr && e->poligono != nullptr && SinPasoEnUso(personaje);
}

bool PuedeUsarAccesoEscala(Bicho* acceso, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    return Usable(acceso, TIPO_ACCESO_ESCALA) && acceso->GetDatosTipo() != nullptr && Datos(personaje, d) &&
           s_servicios->GetUnidadesAccesoEscala(acceso) != 0 && SinPasoEnUso(personaje);
}

bool PuedeSeguirEnVentana(Bicho* ventana, const Cable* cable, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    return Datos(personaje, d) && SinPasoEnUso(personaje) && ExtremoDeCable(cable, ventana);
}

bool PuedeUsarPuertaCerca(Bicho* puerta, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    const DatosPuerta* p = PuertaUsable(puerta);
    if (!Datos(personaje, d) || p == nullptr || p->IsAbierta() || p->cerradaConLlave != 0 ||
        !MismaEscenaBichos(puerta, personaje)) {
        return false;
    }
    return p->soloCanijos == 0 || EsCanijo(personaje);
}

bool PuedeUsarEscalaCerca(Bicho* escala, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    return Datos(personaje, d) && Usable(escala, TIPO_ESCALA) && s_servicios->GetDatosEscala(escala) != nullptr &&
           MismaEscenaBichos(escala, personaje);
}

bool PuedeUsarAccesoEscalaCerca(Bicho* acceso, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    return Datos(personaje, d) && Usable(acceso, TIPO_ACCESO_ESCALA) && acceso->GetDatosTipo() != nullptr &&
           MismaEscenaBichos(acceso, personaje);
}

bool PuedeUsarVentanaEnEscena(Bicho* ventana, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    const DatosVentana* v = VentanaLibre(ventana);
    return v != nullptr && Datos(personaje, d) && MismaEscenaBichos(ventana, personaje) && SinReferenciasPaso(d) &&
           EscenaApagada(v->escenaSalida);
}

bool PuedeUsarVentanaModo(Bicho* ventana, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    if (!Datos(personaje, d)) {
        return false;
    }
    const DatosVentana* v = VentanaLibrePara(ventana, personaje);
    if (v == nullptr || (v->banderas & (BANDERA_VENTANA_PASA | BANDERA_VENTANA_SALTA)) !=
                            (BANDERA_VENTANA_PASA | BANDERA_VENTANA_SALTA)) {
        return false;
    }
    if ((v->soloCanijos != 0 && !EsCanijo(personaje)) || !MismaEscenaBichos(ventana, personaje) ||
        (d.terceraPalabra & TERCERA_SALTO) == 0) {
        return false;
    }
    const uint32_t h = d.habilidadesVentana;
    if ((h & 0x1u) != 0 && v->idFachada != -1) {
        return true;
    }
    if ((h & 0x2u) != 0 && v->cable != nullptr) {
        return true;
    }
    if ((h & 0x8u) != 0 && v->canalon != nullptr) {
        return true;
    }
    if ((h & 0x10u) != 0 && v->escala != nullptr) {
        return true;
    }
    if ((h & 0x2000u) != 0 && v->enlazada != nullptr) {
        const DatosVentana* otra = s_servicios->GetDatosVentana(v->enlazada);
        if (otra != nullptr && otra->cuerda != nullptr) {
            return true;
        }
    }
    return PuedeSaltarPorVentana(ventana, personaje);
}

bool PuedeSaltarPorVentana(Bicho* ventana, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    if (personaje == nullptr) {
        return false;
    }
    const DatosVentana* v = VentanaLibrePara(ventana, personaje);
    if (v == nullptr || (v->banderas & BANDERA_VENTANA_SALTA) == 0 || v->soloCanijos != 0 ||
        !MismaEscenaBichos(ventana, personaje) || !Datos(personaje, d)) {
        return false;
    }
    if ((d.habilidadesVentana & HABIL_VENTANA_SALTO) == 0 || (d.terceraPalabra & TERCERA_SALTO) == 0) {
        return false;
    }
    return (v->banderas & BANDERA_VENTANA_IMPULSO) != 0;
}

bool GetSalidaVentanaPara(Bicho* ventana, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    if (!Datos(personaje, d) || (d.habilidadesPaso & PASO_COLARSE) == 0) {
        return false;
    }
    const DatosVentana* v = VentanaLibrePara(ventana, personaje);
    if (v == nullptr || (v->banderas & BANDERA_VENTANA_PASA) == 0 || v->colarse == 0 ||
        !MismaEscenaBichos(ventana, personaje) || (v->soloCanijos != 0 && !EsCanijo(personaje))) {
        return false;
    }
    if (personaje->GetEstadoFisico() == FST_ENFACHADA) {
        return v->fachada != nullptr && v->fachada->grupo == d.grupoFachada;
    }
    return v->fachada == nullptr;
}

bool PuedeUsarVentanaCerca(Bicho* ventana, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    const DatosVentana* v = VentanaLibre(ventana);
    if (v == nullptr || !Datos(personaje, d) || !MismaEscenaBichos(ventana, personaje) ||
        !ExtremoDeCable(d.cable, ventana)) {
        return false;
    }
    return v->soloCanijos == 0 || EsCanijo(personaje);
}

bool PuedeUsarVentana(Bicho* ventana, Bicho* personaje, bool validar)
{
    DatosPersonajeInteraccion d;
    if (ventana == nullptr || !Datos(personaje, d) || (d.palabraModo & MODO_SIN_APUNTAR_VENTANA) != 0) {
        return false;
    }
    if ((d.palabraModo & MODO_SIN_ESCENA) == 0 && !EscenaActiva(ventana->GetEscenario())) {
        return false;
    }
    if (VentanaLibre(ventana) == nullptr) {
        return false;
    }
    if (validar && !PuedeInteractuarConPuntoXYZ(ventana->GetPosicion(), ventana->GetPoligono(), personaje,
                                                INTERACCION_FRANCOTIRADOR, true)) {
        return false;
    }
    if (Bicho* usada = personaje->GetVentanaEnUso()) {
        const DatosVentana* w = s_servicios->GetDatosVentana(usada);
        Bicho* c = w != nullptr ? w->enlazada : nullptr;
        return c != nullptr && DentroDeTreintaGrados(c, ventana) && DentroDeTreintaGrados(ventana, c);
    }
    return DentroDeTreintaGrados(ventana, personaje);
}

bool PuedeUsarVentanaVisible(Bicho* ventana, Bicho* personaje, bool validar)
{
    if (ventana == nullptr || !EscenaApagada(ventana->GetEscenario()) || VentanaLibre(ventana) == nullptr) {
        return false;
    }
    return !validar || PuedeInteractuarConPuntoXYZ(ventana->GetPosicion(), ventana->GetPoligono(), personaje,
                                                   INTERACCION_FRANCOTIRADOR, true);
}

bool PersonajePuedeAbrirCerradura(Bicho* puerta, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    const DatosPuerta* p = puerta != nullptr && puerta->GetTipoCompor() == TIPO_COMPOR_PUERTA
                               ? static_cast<const DatosPuerta*>(puerta->GetDatosTipo())
                               : nullptr;
    return p != nullptr && Datos(personaje, d) && ReglaModoEntrada(p->modoAlEntrar, personaje, d);
}

bool PuedeAbrirPuerta(Bicho* puerta, Bicho* personaje)
{
    if (GetConsultasMision() != nullptr && GetConsultasMision()->IsInvulnerable()) {
        return true;
    }
    DatosPersonajeInteraccion d;
    const DatosPuerta* p = puerta != nullptr && puerta->GetTipoCompor() == TIPO_COMPOR_PUERTA
                               ? static_cast<const DatosPuerta*>(puerta->GetDatosTipo())
                               : nullptr;
    if (p == nullptr || !Datos(personaje, d)) {
        return false;
    }
    if (p->IsAbierta()) {
        return (p->abribleConSoplete != 0 && (d.palabraEstado & ESTADO_SOPLETE) != 0) ||
               (p->candada != 0 && (d.segundaPalabra & SEGUNDA_CANDADO) != 0);
    }
    const bool provisional = ReglaModoEntrada(p->modoAlEntrar, personaje, d);
    if (p->tipoPuerta == PUERTA_ACUATICA && personaje->GetEstadoFisico() != FST_NADANDO) {
        return false;
    }
    if (p->soloCanijos != 0 && !EsCanijo(personaje)) {
        return false;
    }
    if (p->cerradaConLlave == 0) {
        return provisional;
    }
    if (p->forzable != 0) {
        return (d.palabraEstado & ESTADO_FORZAR) != 0 && provisional;
    }
    if (p->derribada != 0 || (p->derribable != 0 && (d.habilidadesPaso & PASO_DERRIBAR) != 0)) {
        return provisional;
    }
    return false;
}

bool PuedeAbrirPuertaSector(Bicho* puerta, Bicho* personaje)
{
    if (GetConsultasMision() != nullptr && GetConsultasMision()->IsInvulnerable()) {
        return true;
    }
    DatosPersonajeInteraccion d;
    const DatosPuertaSector* p = puerta != nullptr && puerta->GetTipoCompor() == TIPO_PUERTA_SECTOR
                                     ? s_servicios->GetDatosPuertaSector(puerta)
                                     : nullptr;
    if (p == nullptr || !Datos(personaje, d)) {
        return false;
    }
    const bool provisional = ReglaModoEntrada(p->modoAlEntrar, personaje, d);
    if (p->cerradaPorEvento != 0 || (p->bloqueada != 0 && p->forzable == 0) ||
        (p->candada != 0 && (d.segundaPalabra & SEGUNDA_CANDADO) == 0) ||
        (p->forzable != 0 && (d.palabraEstado & ESTADO_FORZAR) == 0)) {
        return false;
    }
    return provisional;
}

bool PuedeUsarPasoDeTipo4(const Area* muro, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    if (muro == nullptr || muro->numTipo != TIPO_AREA_FACHADA || !Datos(personaje, d) ||
        (d.terceraPalabra & TERCERA_FACHADAS) == 0) {
        return false;
    }
    const DescripcionFachada* desc = GetDescripcionDeSolido(muro);
    if (d.pasoRef1 != nullptr && d.pasoRef1->GetTipoCompor() == TIPO_VENTANA) {
        const DatosVentana* v = s_servicios->GetDatosVentana(d.pasoRef1);
        if (v == nullptr || v->fachada == nullptr || desc == nullptr || v->fachada->grupo != desc->grupo) {
            return false;
        }
    } else if (d.grupoFachada == -1) {
        if (personaje->GetEstadoFisico() == FST_NADANDO && desc != nullptr &&
            (desc->flags & FACHADA_BASE_INACCESIBLE) != 0) {
            return false;
        }
    } else if (desc == nullptr || desc->grupo != d.grupoFachada) {
        return false;
    }
    return PermisoFachada(desc, d);
}

bool PuedeUsarPasoDeTipo1(const Area* muro, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    return muro != nullptr && muro->numTipo == TIPO_AREA_MURO_ESCALABLE && Datos(personaje, d);
}

bool GetPermisoPaso(const DescripcionFachada* descripcion, Bicho* personaje)
{
    DatosPersonajeInteraccion d;
    if (descripcion == nullptr || !Datos(personaje, d) || (d.terceraPalabra & TERCERA_FACHADAS) == 0) {
        return false;
    }
    if (d.grupoFachada != -1 && d.grupoFachada != descripcion->grupo) {
        return false;
    }
    return PermisoFachada(descripcion, d);
}

bool HayPersonajeConPermiso(Habitaculo* habitaculo)
{
    if (habitaculo == nullptr) {
        return false;
    }
    for (int32_t i = 0;; ++i) {
        Bicho* pasajero = s_servicios->GetPasajero(habitaculo, i);
        if (pasajero == nullptr) {
            return false;
        }
        DatosPersonajeInteraccion d;
        if (pasajero->CuentaComoAliado() && Datos(pasajero, d) && (d.habilidadesPaso & PASO_CONDUCIR) != 0) {
            return true;
        }
    }
}

bool PuntoCercaDeRecorrido(const float punto[2], const GETransformacion* vista, const Cable* cable)
{
    if (punto == nullptr || vista == nullptr || cable == nullptr || cable->configurado == 0) {
        return false;
    }
    const size_t n = cable->nodos.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const NodoCable& na = cable->nodos[i];
        const NodoCable& nb = cable->nodos[i + 1];
        const float pa[3] = {na.x, na.y, na.z + na.altura};
        const float pb[3] = {nb.x, nb.y, nb.z + nb.altura};
        float a[2];
        float b[2];
        vista->Proyecta(a, pa);
        vista->Proyecta(b, pb);
        const float dx = b[0] - a[0];
        const float dy = b[1] - a[1];
        const float px = punto[0] - a[0];
        const float py = punto[1] - a[1];
        const float escalar = dx * px + dy * py;
        const float cruz = dx * py - dy * px;
        const float largo2 = dx * dx + dy * dy;
        float distancia;
        if (escalar < 0.0f) {
            distancia = std::sqrt(px * px + py * py);
        } else if (escalar > largo2) {
            const float qx = punto[0] - b[0];
            const float qy = punto[1] - b[1];
            distancia = std::sqrt(qx * qx + qy * qy);
        } else {
            const float largo = std::sqrt(largo2);
            // A segment too short to divide by: the distance to its start.
            if (largo * std::numeric_limits<float>::max() <= std::fabs(cruz)) {
                distancia = std::sqrt(px * px + py * py);
            } else {
                distancia = std::fabs(cruz) / largo;
            }
        }
        if (distancia < DISTANCIA_RECORRIDO) {
            return true;
        }
    }
    return false;
}
