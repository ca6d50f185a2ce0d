#include "Juego/Bichos/AproximacionBicho.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

constexpr int32_t NUM_TIPOS_ORDEN = 348;
constexpr float HOLGURA_APROXIMACION = 0.5f;
constexpr float DESNIVEL_MAXIMO = 25.0f;
constexpr float LIMITE_CAMINO = 10.0f;
constexpr float MARGEN_VOLUMEN = 0.2f;

bool Transitable(const PoligonoMapa* p) { return p && (p->flags & POLIGONO_TRANSITABLE); }

// The collision class that never blocks a point.
constexpr int32_t COLISION_NUNCA_BLOQUEA = 7;

// B's volume: the override when given, else its own.
VolumenColision* VolumenDe(const Bicho* b, VolumenColision* volumen)
{
    return volumen ? volumen : (b ? b->GetVolumenColision() : nullptr);
}

// The bounding radius of the volume; false without one.
bool Radio(const Bicho* b, VolumenColision* volumen, float& radio)
{
    VolumenColision* v = VolumenDe(b, volumen);
    if (!v) return false;
    radio = v->GetRadio();
    return true;
}

bool PasaFiltro(const PoligonoMapa* p, const void* datos) { return (*static_cast<const FiltroPrueba*>(datos))(p); }

const GeometriaEscenario* EscenaDe(const Bicho* a)
{
    return a && a->GetPoligono() ? a->GetPoligono()->geometria : nullptr;
}

// The candidate test: in the map, at most 25 off A's height, the covered polygons pass, no bicho
// is met in A's scene.
bool PruebaCandidato(Bicho* b, VolumenColision* volumen, const Vector3D& punto, uint32_t rumbo, PoligonoMapa* poligono,
                     const Bicho* a, FiltroPrueba filtro, bool compruebaAltura = true)
{
    VolumenColision* v = VolumenDe(b, volumen);
    if (!v || !a || !poligono || (poligono->flags & POLIGONO_FUERA_MAPA) || !filtro) return false;
    if (compruebaAltura && std::fabs(punto.z - a->GetPosicion().z) > DESNIVEL_MAXIMO) return false;
    return CompruebaPoligonosBajoVolumen(*v, punto, poligono, int32_t(rumbo), PasaFiltro, &filtro, MARGEN_VOLUMEN,
                                         false) &&
           IsPuntoLibreDeBichos(b, punto, rumbo, EscenaDe(a), volumen);
}

// Classes of a shore candidate, best first; 0 rejects it.
enum ClaseOrilla { ORILLA_RECHAZADA = 0, ORILLA_CON_AGUA = 1, ORILLA_SOLA = 2, ORILLA_CON_TIERRA = 3, OTRA = 4 };

ClaseOrilla ClasificaOrilla(const CArrayDin<PoligonoMapa*>& poligonos, const PoligonoMapa* sueloA)
{
    bool orilla = false, tierra = false, agua = false;
    for (int32_t i = 0; i < poligonos.GetCuenta(); ++i) {
        const PoligonoMapa* p = poligonos[i];
        if (!p || !Transitable(p)) return ORILLA_RECHAZADA;
        if (p->tipoTerreno == TERRENO_ORILLA && (p == sueloA || p->IsVecino(sueloA))) orilla = true;
        if (p->tipoTerreno == TERRENO_TIERRA || p->tipoTerreno == TERRENO_NIEVE) tierra = true;
        if (IsTerrenoAgua(p->tipoTerreno)) agua = true;
    }
    if (orilla && agua && !tierra) return ORILLA_CON_AGUA;
    if (orilla && !tierra) return ORILLA_SOLA;
    if (orilla) return ORILLA_CON_TIERRA;
    return OTRA;
}

}  // namespace

uint32_t GetRumboBusqueda(uint32_t inicio, int32_t i)
{
    const uint32_t pasos = uint32_t((i + 1) / 2);
    return (i % 2 == 1) ? inicio + pasos * PASO_RUMBO_BUSQUEDA : inicio - pasos * PASO_RUMBO_BUSQUEDA;
}

bool IsPoligonoAguaTransitable(const PoligonoMapa* p)
{
    return Transitable(p) &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO);
}

bool IsPoligonoTierraTransitable(const PoligonoMapa* p)
{
    return Transitable(p) && (p->tipoTerreno == TERRENO_TIERRA || p->tipoTerreno == TERRENO_NIEVE);
}

bool IsPoligonoTransitable(const PoligonoMapa* p) { return Transitable(p); }

bool IsPoligonoTierraUOrillaTransitable(const PoligonoMapa* p)
{
    return IsPoligonoTierraTransitable(p) || (Transitable(p) && p->tipoTerreno == TERRENO_ORILLA);
}

FiltroPrueba GetFiltroPrueba(int32_t tipo, bool aproximacion)
{
    switch (tipo) {
    case PRUEBA_AGUA: return IsPoligonoAguaTransitable;
    case PRUEBA_TIERRA: return IsPoligonoTierraTransitable;
    case PRUEBA_TRANSITABLE: return IsPoligonoTransitable;
    case PRUEBA_TRANSITABLE_B: return aproximacion ? IsPoligonoTransitable : IsPoligonoTierraUOrillaTransitable;
    case PRUEBA_TIERRA_ORILLA: return IsPoligonoTierraUOrillaTransitable;
    case PRUEBA_ORILLA: return aproximacion ? nullptr : IsPoligonoTransitable;
    default: return nullptr;
    }
}

bool IsTipoOrdenValido(int32_t tipo) { return tipo >= 0 && tipo < NUM_TIPOS_ORDEN; }

bool BuscaPuntoAproximacionBicho(Bicho* a, Bicho* b, Vector3D* salida, PoligonoMapa** salidaPoligono, int32_t tipo,
                                 VolumenColision* volumen, bool usaRumbo, uint32_t rumbo)
{
    if (salidaPoligono) *salidaPoligono = nullptr;
    float radioA = 0.0f, radioB = 0.0f;
    if (!a || !Radio(a, nullptr, radioA) || !Radio(b, volumen, radioB)) return false;
    return BuscaPuntoAproximacionPorTipo(tipo, a, b, volumen, radioA + radioB + HOLGURA_APROXIMACION,
                                         usaRumbo ? a->GetAngulo() : rumbo, salida, salidaPoligono);
}

bool BuscaPuntoAproximacionPorTipo(int32_t tipo, Bicho* a, Bicho* b, VolumenColision* volumen, float distancia,
                                   uint32_t inicio, Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    if (salidaPoligono) *salidaPoligono = nullptr;
    const FiltroPrueba filtro = GetFiltroPrueba(tipo, true);
    if (!a || !a->GetPoligono() || !a->GetPoligono()->geometria || (!filtro && tipo != PRUEBA_ORILLA)) return false;
    VolumenColision* volumenB = VolumenDe(b, volumen);
    if (!volumenB) return false;
    // Kinds 0, 1 and 4 leave each candidate tried in the outputs; 2 and 3 only the accepted one.
    const bool anotaCadaUno = tipo == PRUEBA_AGUA || tipo == PRUEBA_TIERRA || tipo == PRUEBA_TIERRA_ORILLA;
    const bool orilla = tipo == PRUEBA_ORILLA;
    CArrayDin<PoligonoMapa*> cubiertos;
    if (orilla && !cubiertos.Inicializa(10, 10)) return false;
    int32_t tomada = 0;  // the class of the shore candidate taken, 0 none
    for (int32_t i = 0; i < NUM_RUMBOS_BUSQUEDA; ++i) {
        const uint32_t r = GetRumboBusqueda(inicio, i);
        const double radianes = double(int32_t(r)) * 3.14159265358979323846 / 2147483648.0;
        Vector3D candidato{a->GetPosicion().x + distancia * float(std::cos(radianes)),
                           a->GetPosicion().y + distancia * float(std::sin(radianes)), a->GetPosicion().z};
        PoligonoMapa* poligono = nullptr;
        if (!a->GetPoligono()->geometria->IsCaminoLibre(a->GetPosicion(), candidato, a->GetPoligono(), LIMITE_CAMINO,
                                                        LIMITE_CAMINO, &poligono, nullptr, nullptr) ||
            !poligono)
            continue;
        candidato.z = poligono->GetAlturaEn(candidato.x, candidato.y);
        if (orilla) {
            if ((poligono->flags & POLIGONO_FUERA_MAPA) ||
                std::fabs(candidato.z - a->GetPosicion().z) > DESNIVEL_MAXIMO)
                continue;
            cubiertos.Trunca(0);
            RecogePoligonosBajoVolumen(*volumenB, candidato, poligono, int32_t(r), cubiertos, nullptr);
            if (cubiertos.GetCuenta() == 0 ||
                !IsPuntoLibreDeBichos(b, candidato, r, a->GetPoligono()->geometria, volumen))
                continue;
            const ClaseOrilla clase = ClasificaOrilla(cubiertos, a->GetPoligono());
            const bool toma = clase != ORILLA_RECHAZADA &&
                              (clase == ORILLA_CON_AGUA || (clase == ORILLA_SOLA && tomada != ORILLA_SOLA) ||
                               (clase == ORILLA_CON_TIERRA && tomada != ORILLA_SOLA && tomada != ORILLA_CON_TIERRA) ||
                               (clase == OTRA && tomada == 0));
            if (!toma) continue;
            tomada = clase;
            if (salida) *salida = candidato;
            if (salidaPoligono) *salidaPoligono = poligono;
            if (clase == ORILLA_CON_AGUA) return true;
            continue;
        }
        const bool acepta = PruebaCandidato(b, volumen, candidato, r, poligono, a, filtro);
        if (acepta || anotaCadaUno) {
            if (salida) *salida = candidato;
            if (salidaPoligono) *salidaPoligono = poligono;
        }
        if (acepta) return true;
    }
    return tomada != 0;
}

bool BuscaPuntoAproximacionAgua(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    return BuscaPuntoAproximacionPorTipo(PRUEBA_AGUA, a, b, volumen, distancia, inicio, salida, salidaPoligono);
}

bool BuscaPuntoAproximacionTierra(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                  Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    return BuscaPuntoAproximacionPorTipo(PRUEBA_TIERRA, a, b, volumen, distancia, inicio, salida, salidaPoligono);
}

bool BuscaPuntoAproximacionTransitable(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                       Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    return BuscaPuntoAproximacionPorTipo(PRUEBA_TRANSITABLE, a, b, volumen, distancia, inicio, salida, salidaPoligono);
}

bool BuscaPuntoAproximacionTransitableB(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                        Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    return BuscaPuntoAproximacionPorTipo(PRUEBA_TRANSITABLE_B, a, b, volumen, distancia, inicio, salida,
                                         salidaPoligono);
}

bool BuscaPuntoAproximacionTierraOrilla(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                        Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    return BuscaPuntoAproximacionPorTipo(PRUEBA_TIERRA_ORILLA, a, b, volumen, distancia, inicio, salida,
                                         salidaPoligono);
}

bool BuscaPuntoAproximacionOrilla(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                  Vector3D* salida, PoligonoMapa** salidaPoligono)
{
    return BuscaPuntoAproximacionPorTipo(PRUEBA_ORILLA, a, b, volumen, distancia, inicio, salida, salidaPoligono);
}

bool IsTrayectoSueloLibre(Bicho* a, Bicho* b, const Vector3D& punto, PoligonoMapa* poligono, uint32_t rumbo,
                          int32_t tipo, VolumenColision* volumen, bool compruebaAltura)
{
    return PruebaCandidato(b, volumen, punto, rumbo, poligono, a, GetFiltroPrueba(tipo, false), compruebaAltura);
}

namespace {

uint32_t AnguloHacia(const Vector3D& desde, const Vector3D& hacia)
{
    return uint32_t(int64_t(std::atan2(double(hacia.y) - desde.y, double(hacia.x) - desde.x) * 2147483648.0 /
                            3.14159265358979323846));
}

// A candidate `distancia` from the centre at the heading: its polygon reached from the centre, a
// free straight walk, and the candidate test without the height check.
bool PruebaAlrededor(const Bicho* a, Bicho* b, VolumenColision* volumen, const PuntoPoligono& centro, float distancia,
                     uint32_t rumbo, uint32_t rumboVolumen, FiltroPrueba filtro, PuntoPoligono& salida)
{
    const GeometriaEscenario* g = centro.poligono->geometria;
    const double radianes = double(int32_t(rumbo)) * 3.14159265358979323846 / 2147483648.0;
    Vector3D candidato{centro.punto.x + distancia * float(std::cos(radianes)),
                       centro.punto.y + distancia * float(std::sin(radianes)), centro.punto.z};
    PoligonoMapa* poligono = g->GetPoligonoDestino(centro.punto, candidato, centro.poligono);
    if (!poligono) return false;
    candidato.z = poligono->GetAlturaEn(candidato.x, candidato.y);
    if (!g->IsCaminoLibre(centro.punto, candidato, centro.poligono, LIMITE_CAMINO, LIMITE_CAMINO, nullptr, nullptr,
                          nullptr))
        return false;
    if (!PruebaCandidato(b, volumen, candidato, rumboVolumen, poligono, a, filtro, false)) return false;
    salida = {candidato, poligono};
    return true;
}

}  // namespace

bool BuscaPuntoLibreYAcceso(Bicho* a, Bicho* b, const PuntoPoligono& objetivo, PuntoPoligono* acceso, uint32_t* rumbo,
                            PuntoPoligono* libre, float margen, int32_t tipo, VolumenColision* volumen)
{
    if (acceso) acceso->poligono = nullptr;
    if (libre) libre->poligono = nullptr;
    const FiltroPrueba filtro = GetFiltroPrueba(tipo, false);
    if (!a || !objetivo.poligono || !objetivo.poligono->geometria || !filtro) return false;
    if (!volumen && !b) return false;
    const uint32_t h = volumen ? 0u : b->GetAngulo();
    if (!filtro(objetivo.poligono)) return false;
    float radio = 0.0f, radioA = 0.0f;
    if (!Radio(b, volumen, radio) || !Radio(a, nullptr, radioA)) return false;
    // The free point: the target itself, else rings around it.
    PuntoPoligono hallado;
    bool hay = PruebaCandidato(b, volumen, objetivo.punto, h, objetivo.poligono, a, filtro, false);
    if (hay) hallado = objetivo;
    const int32_t paso = std::max(1, int32_t(0.2f * radio));
    for (int32_t r = 1; !hay && r < paso + int32_t(radio) + 1; r += paso)
        for (int32_t i = 0; !hay && i < NUM_RUMBOS_BUSQUEDA; ++i)
            hay = PruebaAlrededor(a, b, volumen, objetivo, float(r), GetRumboBusqueda(0, i), h, filtro, hallado);
    if (!hay) return false;
    // The access point, around the free point, starting from the heading towards A.
    const uint32_t g = AnguloHacia(hallado.punto, a->GetPosicion());
    const float distancia = radioA + radio + margen;
    PuntoPoligono puerta;
    bool accesible = false;
    for (int32_t i = 0; !accesible && i < NUM_RUMBOS_BUSQUEDA; ++i)
        accesible = PruebaAlrededor(a, b, volumen, hallado, distancia, GetRumboBusqueda(g, i), h, filtro, puerta);
    if (!accesible) return false;
    if (acceso) *acceso = puerta;
    if (libre) *libre = hallado;
    if (rumbo) *rumbo = AnguloHacia(puerta.punto, hallado.punto);
    return true;
}

bool BuscaPuntoLibreYAccesoBicho(Bicho* a, Bicho* b, const PuntoPoligono& objetivo, PuntoPoligono* acceso,
                                 uint32_t* rumbo, PuntoPoligono* libre, float margen, int32_t tipo)
{
    return BuscaPuntoLibreYAcceso(a, b, objetivo, acceso, rumbo, libre, margen, tipo, nullptr);
}

bool BuscaPuntoLibreYAccesoCilindro(Bicho* a, float altura, const PuntoPoligono& objetivo, PuntoPoligono* acceso,
                                    uint32_t* rumbo, PuntoPoligono* libre, float margen, int32_t tipo)
{
    constexpr float RADIO_CILINDRO = 20.0f;
    Cilindro cilindro;
    if (acceso) acceso->poligono = nullptr;
    if (libre) libre->poligono = nullptr;
    if (cilindro.SetCilindro(altura, RADIO_CILINDRO) != 0) return false;
    return BuscaPuntoLibreYAcceso(a, nullptr, objetivo, acceso, rumbo, libre, margen, tipo, &cilindro);
}

// ---- The collision list ----------------------------------------------------------------------------

bool IsPuntoLibreDeBichos(Bicho* b, const Vector3D& punto, uint32_t rumbo, const GeometriaEscenario* escena,
                          VolumenColision* volumen)
{
    VolumenColision* v = VolumenDe(b, volumen);
    CListaProtegida<Bicho*>* choques = GetListaChocMundoEnCurso();
    if (!choques) return true;
    CIteradorListaProtegida<Bicho*> it;
    bool libre = true;
    for (it.Inicia(choques, true); libre && !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* c = it.iterador.Actual();
        if (!c || c == b) continue;
        if (c->GetMotor() && b) {
            libre = !GetServiciosMotorBicho().ChocaMotorConBicho(c->GetMotor(), c->GetPosicion(), c->GetPoligono(),
                                                                 c->GetAngulo(), b, punto, rumbo);
            continue;
        }
        if (!v || !c->GetPoligono() || c->GetPoligono()->geometria != escena || !c->GetVolumenColision() ||
            c->GetTipoColision() == COLISION_NUNCA_BLOQUEA || (b && b->GetTipoColision() < c->GetTipoColision()))
            continue;
        libre = !ChocanVolumenes(*v, punto, int32_t(rumbo), *c->GetVolumenColision(), c->GetPosicion(),
                                 int32_t(c->GetAngulo()));
    }
    it.Termina();
    return libre;
}
