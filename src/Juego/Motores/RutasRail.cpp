// The rail routes of a patrol: reading them from "RECPATRULLA_RAIL", choosing and advancing, and
// the bank's save block.
#include "Juego/Motores/RutasRail.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/GrafosManiobraMundoEnCurso.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "base/CompararTextos.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t LARGO_TEXTO = 256;

uint32_t AnguloDeGrados(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0));
}

int32_t TipoVelocidad(const char* texto, int32_t porDefecto)
{
    if (IgualesSinMayusculas(texto, "VEL_NORMAL")) return 1;
    if (IgualesSinMayusculas(texto, "VEL_RAPIDA")) return 2;
    if (IgualesSinMayusculas(texto, "VEL_TURBO")) return 3;
    return porDefecto;
}

// A turret order's angle from its parameters: true unless there are none.
bool LeeTorreta(const NodoDatos* p, PasoRutaRail& paso)
{
    if (p == nullptr) return false;
    paso.angulo = 0;
    paso.modoAngulo = ANGULO_RAIL_LOCAL;
    if (p->GetHijo("ANG_LOCAL") != nullptr) {
        paso.angulo = AnguloDeGrados(p->GetFloat("ANG_LOCAL", 0.0f));
    } else if (p->GetHijo("ANG_MUNDO") != nullptr) {
        paso.angulo = AnguloDeGrados(p->GetFloat("ANG_MUNDO", 0.0f));
        paso.modoAngulo = ANGULO_RAIL_MUNDO;
    } else if (p->GetHijo("POS_MUNDO") != nullptr) {
        p->GetVector3("POS_MUNDO", paso.posicion, 0.0f, 0.0f, 0.0f);
        paso.modoAngulo = ANGULO_RAIL_HACIA_POSICION;
    }
    return true;
}

void LeePaso(const NodoDatos* escala, const RutaRail& ruta, PasoRutaRail& paso)
{
    paso = PasoRutaRail();
    paso.escenario = ruta.escenario;
    const NodoDatos* clave = escala != nullptr ? escala->GetHijoIndice(0) : nullptr;
    const NodoDatos* p = escala != nullptr ? escala->GetHijoIndice(1) : nullptr;
    char palabra[LARGO_TEXTO] = {};
    if (clave != nullptr) clave->ValorCadena(palabra, LARGO_TEXTO);
    int32_t tipo = PASO_RAIL_INVALIDO;
    if (IgualesSinMayusculas(palabra, "SIGUE_ARISTA")) {
        BancoGrafosManiobra* banco = GetGrafosManiobraMundoEnCurso();
        GrafoManiobras* grafo = banco != nullptr ? banco->GetGrafo(ruta.escenario) : nullptr;
        const int32_t id = p != nullptr ? p->GetInt("ID_ARISTA", -1) : -1;
        paso.arista = grafo != nullptr ? grafo->BuscaArista(id) : nullptr;
        paso.lambda = p != nullptr ? p->GetFloat("LAMBDA", 1.0f) : 1.0f;
        char vel[LARGO_TEXTO] = {};
        if (p != nullptr) p->GetCadena("VEL", vel, LARGO_TEXTO, "");
        paso.tipoVelocidad = TipoVelocidad(vel, ruta.tipoVelocidadDefecto);
        const NodoDatos* torreta = p != nullptr ? p->GetHijo("ENCARA_TORRETA") : nullptr;
        if (LeeTorreta(torreta, paso)) paso.giraTorreta = 1;
        if (paso.arista != nullptr) tipo = PASO_RAIL_SIGUE_ARISTA;
    } else if (IgualesSinMayusculas(palabra, "ESPERA")) {
        // A wait of no time or less is no wait (a count below 0 would run down past the range).
        paso.tiempo = p != nullptr ? std::max(p->GetInt("TIEMPO", 0), 0) : 0;
        if (p != nullptr) tipo = PASO_RAIL_ESPERA;
    } else if (IgualesSinMayusculas(palabra, "ENCARA_TORRETA")) {
        if (LeeTorreta(p, paso)) tipo = PASO_RAIL_ENCARA_TORRETA;
    } else if (IgualesSinMayusculas(palabra, "DISPARA")) {
        if (p != nullptr && p->GetHijo("POS_MUNDO") != nullptr) {
            p->GetVector3("POS_MUNDO", paso.posicion, 0.0f, 0.0f, 0.0f);
            tipo = PASO_RAIL_DISPARA;
        }
    } else if (IgualesSinMayusculas(palabra, "LANZA_EVENTO") || IgualesSinMayusculas(palabra, "ESPERA_EVENTO")) {
        char nombre[LARGO_TEXTO] = {};
        if (p != nullptr) p->GetCadena("FLI_EVENTO", nombre, LARGO_TEXTO, "");
        paso.evento = CodigoEventoRail(nombre);
        tipo = IgualesSinMayusculas(palabra, "LANZA_EVENTO") ? PASO_RAIL_LANZA_EVENTO : PASO_RAIL_ESPERA_EVENTO;
    }
    paso.tipo = tipo;
    paso.nuevo = 1;
}

void LeeRuta(const NodoDatos* n, RutaRail& ruta)
{
    ruta = RutaRail();
    if (n == nullptr) return;
    char texto[LARGO_TEXTO] = {};
    n->GetCadena("NOMBRE", texto, LARGO_TEXTO, "");
    if (std::strlen(texto) >= size_t(LARGO_NOMBRE_RUTA_RAIL)) {
        // Too long a name is refused, not cut: the route can never be chosen.
        std::fprintf(stderr, "RECPATRULLA_RAIL: route name \"%s\" is longer than 31 characters; route ignored\n",
                     texto);
        return;
    }
    if (texto[0] != 0)
        std::memcpy(ruta.nombre, texto, std::strlen(texto) + 1);
    else
        GeneraNombreMundo(ruta.nombre, "RUTA_RAIL_");
    char escena[LARGO_TEXTO] = {};
    n->GetCadena("ESCENARIO", escena, LARGO_TEXTO, "");
    ruta.escenario = escena[0] != 0 ? GetNumEscenarioMundo(escena) : 0;
    ruta.velocidades[0] = n->GetFloat("VEL_NORMAL", 1.0f);
    ruta.velocidades[1] = n->GetFloat("VEL_RAPIDA", ruta.velocidades[0] + 1.0f);
    ruta.velocidades[2] = n->GetFloat("VEL_TURBO", ruta.velocidades[1] + 1.0f);
    n->GetCadena("TIPO_VEL_DEFECTO", texto, LARGO_TEXTO, "");
    ruta.tipoVelocidadDefecto = TipoVelocidad(texto, 1);
    const NodoDatos* escalas = n->GetHijo("ESCALAS");
    const int32_t numPasos = escalas != nullptr ? escalas->GetNumHijos() : 0;
    ruta.pasos.resize(size_t(numPasos > 0 ? numPasos : 0));
    for (int32_t i = 0; i < numPasos; ++i) LeePaso(escalas->GetHijoIndice(i), ruta, ruta.pasos[size_t(i)]);
    ruta.flags = n->GetBool("LOOP", false) ? RUTA_RAIL_LOOP : 0;
    ruta.valida = 1;
}

}  // namespace

float RutaRail::GetVelocidad(int32_t tipo) const
{
    if (tipo < 1 || tipo > 3) tipo = tipoVelocidadDefecto;
    return tipo >= 1 && tipo <= 3 ? velocidades[tipo - 1] : velocidades[0];
}

uint32_t CodigoEventoRail(const char* nombre)
{
    uint32_t codigo = 0;
    for (int32_t i = 0; i < 4 && nombre != nullptr && nombre[i] != 0; ++i)
        codigo |= uint32_t(uint8_t(nombre[i])) << (24 - 8 * i);
    return codigo;
}

int32_t BancoRutasRail::Lee(const NodoDatos* nodo)
{
    Libera();
    sinMarchaAtras = nodo != nullptr && nodo->GetBool("NO_MARCHA_ATRAS", false) ? 1 : 0;
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("RUTAS") : nullptr;
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    if (n <= 0) return 1;
    rutas.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i) LeeRuta(lista->GetHijoIndice(i), rutas[size_t(i)]);
    char defecto[LARGO_TEXTO] = {};
    nodo->GetCadena("RUTA_DEFECTO", defecto, LARGO_TEXTO, "");
    rutaDefecto = defecto[0] != 0 ? BuscaRuta(defecto) : nullptr;
    if (rutaDefecto == nullptr) rutaDefecto = &rutas[0];
    configurado = 1;
    Reinicia();
    return 0;
}

void BancoRutasRail::Libera()
{
    configurado = 0;
    sinMarchaAtras = 0;
    rutas.clear();
    rutaDefecto = rutaActual = nullptr;
    indicePaso = -1;
}

void BancoRutasRail::Reinicia()
{
    indicePaso = -1;
    rutaActual = rutaDefecto;
}

RutaRail* BancoRutasRail::BuscaRuta(const char* nombre)
{
    RutaRail* hallada = nullptr;
    if (nombre == nullptr) return nullptr;
    for (RutaRail& r : rutas)
        if (r.valida && IgualesSinMayusculas(r.nombre, nombre)) hallada = &r;
    return hallada;
}

int32_t BancoRutasRail::SetRuta(const char* nombre)
{
    RutaRail* r = BuscaRuta(nombre);
    if (r == nullptr) return 1;
    rutaActual = r;
    indicePaso = 0;
    return 0;
}

PasoRutaRail* BancoRutasRail::GetPasoActual()
{
    if (rutaActual == nullptr || indicePaso < 0 || indicePaso >= rutaActual->GetNumPasos()) return nullptr;
    return &rutaActual->pasos[size_t(indicePaso)];
}

bool BancoRutasRail::IsTerminada() const { return rutaActual == nullptr || indicePaso >= rutaActual->GetNumPasos(); }

void BancoRutasRail::Avanza()
{
    if (rutaActual == nullptr) return;
    const int32_t n = rutaActual->GetNumPasos();
    const bool loop = rutaActual->IsLoop();
    if (!loop && indicePaso >= n) return;
    // At most one full pass: a looping route with no valid step then ends.
    for (int32_t vistos = 0; vistos < n; ++vistos) {
        ++indicePaso;
        if (indicePaso >= n) {
            if (!loop) {
                indicePaso = n;
                return;
            }
            indicePaso = 0;
        }
        if (rutaActual->pasos[size_t(indicePaso)].tipo != PASO_RAIL_INVALIDO) return;
    }
    indicePaso = n;
}

int32_t BancoRutasRail::GrabaCargaRuta(int32_t g, RutaRail** ruta, FlujoGrabaCarga* f)
{
    int32_t presente = g && *ruta != nullptr ? 1 : 0;
    if (GrabaCargaValor(g, &presente, f)) return 1;
    if (!g) *ruta = nullptr;
    if (presente == 0) return 0;
    char nombre[LARGO_NOMBRE_RUTA_RAIL] = {};
    int32_t largo = 0;
    if (g) {
        const void* fin = std::memchr((*ruta)->nombre, 0, LARGO_NOMBRE_RUTA_RAIL - 1);
        largo = (fin != nullptr ? static_cast<int32_t>(static_cast<const char*>(fin) - (*ruta)->nombre)
                                : LARGO_NOMBRE_RUTA_RAIL - 1) +
                1;
        std::memcpy(nombre, (*ruta)->nombre, size_t(largo - 1));
    }
    if (GrabaCargaValor(g, &largo, f)) return 1;
    if (!g && (largo < 1 || largo > LARGO_NOMBRE_RUTA_RAIL || uint64_t(largo) > f->GetRestantes())) return 1;
    if (GrabaCargaBytes(f, g, nombre, uint32_t(largo))) return 1;
    if (g) return 0;
    if (nombre[largo - 1] != 0) return 1;
    *ruta = BuscaRuta(nombre);
    return 0;
}

int32_t BancoRutasRail::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaRuta(guardando, &rutaActual, flujo) || GrabaCargaRuta(guardando, &rutaDefecto, flujo)) {
        if (!guardando) rutaActual = rutaDefecto = nullptr;
        return 1;
    }
    return 0;
}

namespace {

// The least bytes a saved step and a saved route take (a route's name is a counted text of at
// least its terminator: five bytes).
constexpr uint32_t BYTES_PASO_RAIL = 50;
constexpr uint32_t BYTES_RUTA_RAIL = 42;

int32_t GrabaFloats(int32_t d, float* v, int32_t n, FlujoGrabaCarga* f)
{
    for (int32_t i = 0; i < n; ++i)
        if (GrabaCargaValor(d, &v[i], f)) return 1;
    return 0;
}

int32_t GrabaPaso(int32_t d, PasoRutaRail& p, FlujoGrabaCarga* f)
{
    bool conArista = p.arista != nullptr;
    int32_t idArista = conArista ? p.arista->id : -1;
    if (GrabaCargaValor(d, &p.tipo, f) || mundo_graba::Presencia(d, conArista, f)) return 1;
    if (conArista && GrabaCargaValor(d, &idArista, f)) return 1;
    if (GrabaCargaValor(d, &p.lambda, f) || GrabaCargaValor(d, &p.tipoVelocidad, f) ||
        GrabaCargaValor(d, &p.giraTorreta, f) || GrabaCargaValor(d, &p.angulo, f) || GrabaFloats(d, p.posicion, 3, f) ||
        GrabaCargaValor(d, &p.tiempo, f) || GrabaCargaValor(d, &p.modoAngulo, f) || GrabaCargaValor(d, &p.evento, f) ||
        GrabaCargaValor(d, &p.nuevo, f) || GrabaCargaValor(d, &p.escenario, f))
        return 1;
    if (d == GRABA) return 0;
    if (p.tipo < PASO_RAIL_INVALIDO || p.tipo > PASO_RAIL_ESPERA_EVENTO || p.tiempo < 0) return 1;
    p.arista = nullptr;
    if (!conArista) return p.tipo == PASO_RAIL_SIGUE_ARISTA ? 1 : 0;
    BancoGrafosManiobra* banco = GetGrafosManiobraMundoEnCurso();
    GrafoManiobras* grafo = banco != nullptr ? banco->GetGrafo(p.escenario) : nullptr;
    p.arista = grafo != nullptr ? grafo->BuscaArista(idArista) : nullptr;
    return p.arista != nullptr ? 0 : 1;
}

int32_t GrabaRuta(int32_t d, RutaRail& r, FlujoGrabaCarga* f)
{
    int32_t numPasos = r.GetNumPasos();
    bool presentes = !r.pasos.empty();
    if (GrabaCargaValor(d, &r.valida, f) || GrabaCargaNombre(d, r.nombre, f) || GrabaCargaValor(d, &r.escenario, f) ||
        mundo_graba::Cuenta(d, numPasos, BYTES_PASO_RAIL, f) || GrabaCargaValor(d, &r.reservado, f) ||
        GrabaFloats(d, r.velocidades, 3, f) || GrabaCargaValor(d, &r.tipoVelocidadDefecto, f) ||
        mundo_graba::Presencia(d, presentes, f))
        return 1;
    if (d == CARGA) {
        if (presentes != (numPasos > 0)) return 1;
        r.pasos.assign(size_t(numPasos), PasoRutaRail());
    }
    for (PasoRutaRail& p : r.pasos)
        if (GrabaPaso(d, p, f)) return 1;
    return GrabaCargaValor(d, &r.flags, f);
}

}  // namespace

int32_t BancoRutasRail::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Libera();
    int32_t numRutas = GetNumRutas();
    bool presentes = !rutas.empty();
    bool bien = GrabaCargaValor(d, &configurado, f) == 0 && GrabaCargaValor(d, &sinMarchaAtras, f) == 0 &&
                mundo_graba::Cuenta(d, numRutas, BYTES_RUTA_RAIL, f) == 0 &&
                mundo_graba::Presencia(d, presentes, f) == 0;
    if (bien && d == CARGA) {
        bien = presentes == (numRutas > 0);
        if (bien) rutas.assign(size_t(numRutas), RutaRail());
    }
    for (size_t i = 0; bien && i < rutas.size(); ++i) bien = GrabaRuta(d, rutas[i], f) == 0;
    bien = bien && GrabaCarga(d, f) == 0 && GrabaCargaValor(d, &indicePaso, f) == 0;
    if (d == GRABA) return bien ? 0 : 1;
    // The step index lies within the current route (-1 before its first step, its step count
    // once it is finished).
    if (bien &&
        (rutaActual != nullptr ? indicePaso >= -1 && indicePaso <= rutaActual->GetNumPasos() : indicePaso == -1))
        return 0;
    Libera();
    return 1;
}
