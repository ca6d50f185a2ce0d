// Three small readers of the world section: floating zones (named zones added to a scene after
// its sector file was read, over the whole scene or under drawn outlines), the exit points of the
// map and the tone of the footprints.
#include <cstring>
#include <memory>
#include <new>

#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "base/Poligono2D.h"
#include "data/NodoDatos.h"

void InformaCargaMundo(const char* formato, ...);

namespace {
constexpr int32_t TAM_NOMBRE_FLOTANTE = 256;
constexpr int32_t TAM_TONO = 51;
// The most corners an outline of a floating zone may have.
constexpr int32_t MAX_PUNTOS_CONTORNO = 4096;
}  // namespace

struct EntradaZonaFlotante {
    char nombre[TAM_NOMBRE_FLOTANTE] = {};
    int32_t escenario = -1;
    uint8_t escenarioEntero = 0;
};

bool Mundo::LeeZonasFlotantes(const NodoDatos* nodo)
{
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    if (n <= 0) return true;
    std::unique_ptr<EntradaZonaFlotante[]> entradas(new (std::nothrow) EntradaZonaFlotante[size_t(n)]);
    if (!entradas) return false;
    int32_t error = !LeeNombresZonasFlotantes(nodo, entradas.get(), n);
    if (!error) error = !ReservaZonasFlotantes(entradas.get(), n);
    if (!error) error = !LeePoligonosZonasFlotantes(nodo, entradas.get(), n);
    return error == 0;
}

bool Mundo::LeeNombresZonasFlotantes(const NodoDatos* nodo, EntradaZonaFlotante* entradas, int32_t n)
{
    int32_t error = 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        EntradaZonaFlotante& e = entradas[i];
        if (!hijo || !hijo->GetHijo("NOMBRE") || !hijo->GetHijo("ESCENARIO")) {
            error = 1;
            continue;
        }
        char escenario[TAM_NOMBRE_FLOTANTE] = {};
        hijo->GetCadena("NOMBRE", e.nombre, sizeof e.nombre, "");
        hijo->GetCadena("ESCENARIO", escenario, sizeof escenario, "");
        e.escenarioEntero = hijo->GetBool("TODO_EL_ESCENARIO", false) ? 1 : 0;
        if (error) continue;
        e.escenario = gestores.GetEscenarios() ? gestores.GetEscenarios()->BuscaIndice(escenario) : -1;
        if (e.escenario < 0 || !GetGeometriaEscenario(e.escenario)) {
            InformaCargaMundo("World: the floating zone %s names an unknown scenario %s\n", e.nombre, escenario);
            error = 1;
        }
    }
    return error == 0;
}

bool Mundo::ReservaZonasFlotantes(const EntradaZonaFlotante* entradas, int32_t n)
{
    const int32_t escenas = GetNumEscenariosGeometria();
    std::unique_ptr<uint32_t[]> cuentas(new (std::nothrow) uint32_t[size_t(escenas)]());
    if (!cuentas) return false;
    // A name given twice in one scene takes one slot.
    for (int32_t i = 0; i < n; ++i) {
        const GeometriaEscenario* g = GetGeometriaEscenario(entradas[i].escenario);
        if (!g || g->BuscaZona(entradas[i].nombre)) continue;
        bool repetida = false;
        for (int32_t k = 0; k < i && !repetida; ++k)
            repetida = entradas[k].escenario == entradas[i].escenario &&
                       std::strncmp(entradas[k].nombre, entradas[i].nombre, TAM_NOMBRE_ZONA - 1) == 0;
        if (!repetida) ++cuentas[entradas[i].escenario];
    }
    for (int32_t e = 0; e < escenas; ++e)
        if (cuentas[e] > 0 && GetGeometriaEscenario(e)->AmpliaZonas(cuentas[e]) != 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        GeometriaEscenario* g = GetGeometriaEscenario(entradas[i].escenario);
        if (g && !g->BuscaZona(entradas[i].nombre) && g->AnadeZona(entradas[i].nombre) != 0) return false;
    }
    for (int32_t e = 0; e < escenas; ++e) {
        const GeometriaEscenario* g = GetGeometriaEscenario(e);
        if (g && (g->zonasLibres != 0 || g->numZonas != g->capacidadZonas)) return false;
    }
    return true;
}

bool Mundo::LeePoligonosZonasFlotantes(const NodoDatos* nodo, const EntradaZonaFlotante* entradas, int32_t n)
{
    int32_t error = 0;
    for (int32_t i = 0; i < n; ++i) {
        GeometriaEscenario* g = GetGeometriaEscenario(entradas[i].escenario);
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        if (!g || !hijo) {
            error = 1;
            continue;
        }
        if (entradas[i].escenarioEntero) {
            if (g->AnadeZonaEnTodo(entradas[i].nombre) != 0) error = 1;
            continue;
        }
        const NodoDatos* contornos = hijo->GetHijo("LISTA_POLYS");
        if (!contornos || contornos->GetNumHijos() == 0) {
            error = 1;
            continue;
        }
        for (int32_t c = 0; c < contornos->GetNumHijos(); ++c) {
            const NodoDatos* contorno = contornos->GetHijoIndice(c);
            const int32_t puntos = contorno ? contorno->GetNumHijos() : 0;
            if (puntos <= 0 || puntos > MAX_PUNTOS_CONTORNO) {
                error = 1;
                continue;
            }
            Poligono2D forma;
            if (forma.Redimensiona(uint32_t(puntos)) != 0) return false;
            for (int32_t p = 0; p < puntos; ++p) {
                float xy[2] = {};
                if (const NodoDatos* punto = contorno->GetHijoIndice(p)) punto->ComoPunto(xy);
                forma.vertices[p].x = xy[0];
                forma.vertices[p].y = xy[1];
            }
            forma.CalculaAristas();
            g->AnadeZonaEnForma(entradas[i].nombre, forma);
        }
    }
    return error == 0;
}

bool Mundo::ReservaPuntosSalida(int32_t n)
{
    puntosSalida.reset(n ? new (std::nothrow) PosMundo[size_t(n)] : nullptr);
    numPuntosSalida = puntosSalida ? n : 0;
    return !n || puntosSalida;
}

bool Mundo::LeePuntosSalida(const NodoDatos* nodo)
{
    puntosSalida.reset();
    numPuntosSalida = 0;
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    if (n <= 0) return true;
    if (!ReservaPuntosSalida(n)) return false;
    // An exit point that cannot be placed (no "ESC" or "XYZ", an unknown scenario, no floor under
    // it) fails the load: soldiers and scripts would otherwise walk to a point of no scene.
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        const NodoDatos* xyz = hijo ? hijo->GetHijo("XYZ") : nullptr;
        if (!xyz || !hijo->GetHijo("ESC") || xyz->GetNumHijos() != 3) {
            InformaCargaMundo("World: exit point %d lacks its scenario or its three coordinates\n", int(i));
            return false;
        }
        char escenario[TAM_NOMBRE_FLOTANTE] = {};
        hijo->GetCadena("ESC", escenario, sizeof escenario, "");
        float v[3] = {};
        xyz->ComoVector3(v);
        PosMundo& p = puntosSalida[i];
        p = {v[0], v[1], v[2], nullptr};
        const GeometriaEscenario* g = GetGeometriaEscenarioPorNombre(escenario);
        p.poligono = g ? g->GetPoligonoBajoPunto(v[0], v[1], v[2]) : nullptr;
        if (!p.poligono) {
            InformaCargaMundo("World: exit point %d lies on no floor of scenario %s\n", int(i), escenario);
            return false;
        }
    }
    return true;
}

void Mundo::LeeHuellas(const NodoDatos* nodo)
{
    static const char* const TONOS[] = {"TONO_NEGRO", "TONO_GRIS", "TONO_AZUL", "TONO_AZULADO"};
    tonoHuellas = 0;
    if (!nodo) return;
    char texto[TAM_TONO] = {};
    nodo->GetCadena("TONO_HUELLAS", texto, sizeof texto, "");
    for (int32_t i = 0; i < 4; ++i)
        if (std::strcmp(texto, TONOS[i]) == 0) tonoHuellas = i + 1;
}
