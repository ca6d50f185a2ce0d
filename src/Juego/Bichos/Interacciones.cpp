#include "Juego/Bichos/Interacciones.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosAcciones.h"

namespace {

ServiciosInteraccion s_sinServicios;
ServiciosInteraccion* s_servicios = &s_sinServicios;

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
PoligonoMapa* SueloDe(const Bicho* b) { return b->vehiculo != nullptr ? b->vehiculo->poligono : b->poligono; }

bool MismaEscena(PoligonoMapa* a, PoligonoMapa* b) { return a != nullptr && b != nullptr && Escena(a) == Escena(b); }

// Stance candidates from the window references: `usarA` false ignores window reference A.
int32_t Candidata(Bicho* personaje, const DatosPersonajeInteraccion& d, bool usarA, Bicho*& ventana)
{
    const bool usaVentana = A().GetVentanaEnUso(personaje) != nullptr;
    ventana = nullptr;
    if (usarA && d.ventanaA != nullptr) {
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
int32_t Postura(Bicho* personaje, bool usarA, PoligonoMapa* sueloObjetivo, bool conVehiculo)
{
    DatosPersonajeInteraccion d;
    if (!Datos(personaje, d)) {
        return 0;
    }
    Bicho* ventana = nullptr;
    const int32_t candidata = Candidata(personaje, d, usarA, ventana);
    if (ventana == nullptr) {
        return candidata;
    }
    Bicho* otra = A().GetContraparteVentana(ventana);
    if (otra == nullptr) {
        return 0;
    }
    PoligonoMapa* sueloOtra = conVehiculo ? SueloDe(otra) : otra->poligono;
    return MismaEscena(sueloOtra, sueloObjetivo) ? candidata : 0;
}

int32_t Clase(const Bicho* personaje) { return GetParamAccionAliado(GetIdentidadBicho(personaje)); }

bool GeometriaBicho(const FilaInteraccion& f, Bicho* objeto, Bicho* personaje, int32_t maxPostura)
{
    const int32_t postura = GetPosturaInteraccionBicho(objeto, personaje);
    if (postura < 1 || postura > maxPostura || f.bicho[postura - 1] < 0) {
        return false;
    }
    const int32_t accion = f.bicho[postura - 1];
    const int32_t clase = Clase(personaje);
    switch (postura) {
    case 1: return PuedeRealizarAccionA(accion, personaje, objeto, clase, 0, 1.0f);
    case 2: return PuedeRealizarAccionB(accion, personaje, objeto, clase, 0, 1.0f);
    default: return PuedeRealizarAccion64(accion, personaje, objeto, clase, 0, 1.0f);
    }
}

bool GeometriaPunto(const FilaInteraccion& f, const PuntoObjeto* punto, Bicho* personaje, int32_t maxPostura)
{
    const int32_t postura = GetPosturaInteraccionPunto(punto, personaje);
    if (postura < 1 || postura > maxPostura || f.punto[postura - 1] < 0) {
        return false;
    }
    const int32_t accion = f.punto[postura - 1];
    const int32_t clase = Clase(personaje);
    switch (postura) {
    case 1: return PuedeRealizarAccionC(accion, personaje, punto, clase, 0, 1.0f);
    case 2: return PuedeRealizarAccionD(accion, personaje, punto, clase, 0, 1.0f);
    default: return PuedeRealizarAccion65(accion, personaje, punto, clase, 0, 1.0f);
    }
}

bool GeometriaPosicion(const FilaInteraccion& f, const PosicionInteraccion* pos, Bicho* personaje, int32_t maxPostura)
{
    const int32_t postura = GetPosturaInteraccionPosicion(pos, personaje);
    if (postura < 1 || postura > maxPostura || f.posicion[postura - 1] < 0) {
        return false;
    }
    const int32_t accion = f.posicion[postura - 1];
    const int32_t clase = Clase(personaje);
    switch (postura) {
    case 1: return PuedeRealizarAccionE(accion, personaje, &pos->punto, Escena(personaje->poligono), clase, 0, 1.0f);
    case 2: return PuedeRealizarAccionF(accion, personaje, &pos->punto, Escena(pos->poligono), clase, 0, 1.0f);
    default:
        return PuedeRealizarAccionSobreSuelo(accion, personaje, &pos->punto, Escena(pos->poligono), clase, 0, 1.0f);
    }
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
    return Postura(personaje, true, SueloDe(objeto), true);
}

int32_t GetPosturaInteraccionPunto(const PuntoObjeto* punto, Bicho* personaje)
{
    if (punto == nullptr) {
        return 0;
    }
    return Postura(personaje, false, punto->poligono, false);
}

int32_t GetPosturaInteraccionPosicion(const PosicionInteraccion* posicion, Bicho* personaje)
{
    if (posicion == nullptr) {
        return 0;
    }
    return Postura(personaje, true, posicion->poligono, false);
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
