#include "Juego/Navegacion/GrafoManiobras.h"

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

#include <cmath>
#include <cstdio>
#include <new>

// ---- CurvaCubica ----

int32_t CurvaCubica::Inicializa(float densidadNueva)
{
    *this = CurvaCubica();
    densidad = densidadNueva;
    longitud = -1.0f;
    valida = 1;
    return 0;
}

void CurvaCubica::Ajusta(const float a[2], const float b[2], const float ta[2], const float tb[2])
{
    for (int i = 0; i < 2; ++i) {
        p0[i] = a[i];
        p1[i] = b[i];
        t0[i] = ta[i];
        t1[i] = tb[i];
    }
    auto coeficientes = [](float(&c)[4], float q0, float q1, float d0, float d1) {
        c[3] = 2.0f * q0 - 2.0f * q1 + d0 + d1;
        c[2] = 3.0f * q1 - 3.0f * q0 - 2.0f * d0 - d1;
        c[1] = d0;
        c[0] = q0;
    };
    coeficientes(ax, p0[0], p1[0], t0[0], t1[0]);
    coeficientes(ay, p0[1], p1[1], t0[1], t1[1]);
    const float dx = p1[0] - p0[0], dy = p1[1] - p0[1];
    // A chord shorter than one sample still takes one step, so that the step size stays finite.
    numPasos = uint32_t(std::sqrt(dx * dx + dy * dy) * densidad);
    if (numPasos == 0) numPasos = 1;
    tamPaso = 1.0f / float(numPasos);
    calculada = 1;
    longitud = -1.0f;
}

void CurvaCubica::Evalua(float t, float punto[2], float derivada[2]) const
{
    if (punto != nullptr) {
        punto[0] = ((ax[3] * t + ax[2]) * t + ax[1]) * t + ax[0];
        punto[1] = ((ay[3] * t + ay[2]) * t + ay[1]) * t + ay[0];
    }
    if (derivada != nullptr) {
        derivada[0] = (3.0f * ax[3] * t + 2.0f * ax[2]) * t + ax[1];
        derivada[1] = (3.0f * ay[3] * t + 2.0f * ay[2]) * t + ay[1];
    }
}

float CurvaCubica::Longitud(float paso)
{
    if (!calculada) return kSinLongitud;
    if (longitud >= 0.0f && paso == pasoLongitud) return longitud;
    float total = 0.0f;
    float anterior[2] = {p0[0], p0[1]};
    if (paso > 0.0f) {
        // Counted in whole steps so that rounding never adds or drops a sample.
        for (uint32_t i = 1;; ++i) {
            const float t = float(i) * paso;
            if (t > 1.0f) break;
            float p[2];
            Evalua(t, p, nullptr);
            total += std::hypot(p[0] - anterior[0], p[1] - anterior[1]);
            anterior[0] = p[0];
            anterior[1] = p[1];
        }
    }
    float fin[2];
    Evalua(1.0f, fin, nullptr);
    total += std::hypot(fin[0] - anterior[0], fin[1] - anterior[1]);
    longitud = total;
    pasoLongitud = paso;
    return total;
}

void CurvaCubica::EvaluaPaso(uint32_t i, float punto[2], float derivada[2]) const
{
    Evalua(float(i) * tamPaso, punto, derivada);
}

uint32_t CurvaCubica::PasoDeParametro(float t) const
{
    uint32_t bajo = 0, alto = numPasos;
    while (alto - bajo > 1) {
        const uint32_t medio = bajo + (alto - bajo) / 2;
        if (float(medio) * tamPaso < t)
            bajo = medio;
        else
            alto = medio;
    }
    return std::fabs(float(bajo) * tamPaso - t) <= std::fabs(float(alto) * tamPaso - t) ? bajo : alto;
}

float CurvaCubica::Cuerda() const { return std::hypot(p1[0] - p0[0], p1[1] - p0[1]); }

void CurvaCubica::EvaluaConSiguiente(float t, CurvaCubica* siguiente, float punto[2], float derivada[2], bool& movido,
                                     bool& recortado) const
{
    movido = recortado = false;
    if (t >= 0.0f && t <= 1.0f) {
        Evalua(t, punto, derivada);
        return;
    }
    if (siguiente != nullptr) {
        const float exceso = Cuerda() * (t > 1.0f ? t - 1.0f : -t);
        siguiente->Evalua(exceso / siguiente->Longitud(0.25f), punto, derivada);
        movido = true;
        return;
    }
    Evalua(t > 1.0f ? 1.0f : 0.0f, punto, derivada);
    recortado = true;
}

float CurvaCubica::DistanciaCuadradaAPunto(const float punto[2], float s, float* cercano, float* parametro) const
{
    float mejor = kSinLongitud;
    for (uint32_t i = 0;; ++i) {
        const float t = float(i) * s;
        if (t >= 1.0f || (i > 0 && !(s > 0.0f))) break;
        float p[2];
        Evalua(t, p, nullptr);
        const float dx = p[0] - punto[0], dy = p[1] - punto[1];
        const float d = dx * dx + dy * dy;
        if (d < mejor) {
            mejor = d;
            if (cercano != nullptr) cercano[0] = p[0], cercano[1] = p[1];
            if (parametro != nullptr) *parametro = t;
        }
    }
    return mejor;
}

float CurvaCubica::DistanciaAPunto(const float punto[2], float s, float* cercano, float* parametro) const
{
    const float d = DistanciaCuadradaAPunto(punto, s, cercano, parametro);
    return d == kSinLongitud ? kSinLongitud : std::sqrt(d);
}

float CurvaCubica::ParametroADistancia(float t, float radio, CurvaCubica* siguiente, bool& movido,
                                       bool& recortado) const
{
    movido = recortado = false;
    if (!(t >= 0.0f && t <= 1.0f) || !(radio >= 0.0f)) return t;
    float origen[2];
    Evalua(t, origen, nullptr);
    const float radioCuad = radio * radio;
    float desplazamiento = 0.1f, paso = 0.1f;
    bool anteriorMas = false;
    for (int32_t intento = 0; intento < 4000; ++intento) {
        const float prueba = t + desplazamiento;
        float p[2];
        EvaluaConSiguiente(prueba, siguiente, p, nullptr, movido, recortado);
        const float dx = p[0] - origen[0], dy = p[1] - origen[1];
        const float d = dx * dx + dy * dy;
        if (std::fabs(d - radioCuad) <= 0.01f) return prueba;
        if (recortado && d < radioCuad) return prueba;
        if (d > radioCuad) {
            paso *= 0.5f;
            desplazamiento -= paso;
            anteriorMas = true;
        } else {
            if (anteriorMas) paso *= 0.5f;
            desplazamiento += paso;
            anteriorMas = false;
        }
    }
    movido = recortado = false;
    return t;
}

float CurvaCubica::ParametroADistanciaSinSiguiente(float t, float radio) const
{
    bool movido = false, recortado = false;
    return ParametroADistancia(t, radio, nullptr, movido, recortado);
}

float CurvaCubica::ParametroEnDistanciaDesdeInicio(float distancia, float paso) const
{
    if (distancia <= 0.0f || !(paso > 0.0f)) return 0.0f;
    for (uint32_t i = 0;; ++i) {
        const float t = float(i) * paso;
        if (t > 1.0f) break;
        float p[2];
        Evalua(t, p, nullptr);
        if (std::hypot(p[0] - p0[0], p[1] - p0[1]) >= distancia) return t;
    }
    return 1.0f;
}

bool CurvaCubica::Copia(const CurvaCubica& otra)
{
    if (!otra.valida) return false;
    *this = otra;
    return true;
}

int32_t CurvaCubica::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &valida, f) != 0 || GrabaCargaValor(d, &calculada, f) != 0) return 1;
    for (float* v : {p0, p1, t0, t1})
        if (GrabaCargaBytes(f, d, v, 2 * sizeof(float)) != 0) return 1;
    if (GrabaCargaBytes(f, d, ax, sizeof ax) != 0 || GrabaCargaBytes(f, d, ay, sizeof ay) != 0) return 1;
    if (GrabaCargaValor(d, &densidad, f) != 0 || GrabaCargaValor(d, &tamPaso, f) != 0 ||
        GrabaCargaValor(d, &numPasos, f) != 0 || GrabaCargaValor(d, &longitud, f) != 0 ||
        GrabaCargaValor(d, &pasoLongitud, f) != 0)
        return 1;
    // The step size is what the sampling walks by: it must be one over the step count.
    if (d == CARGA && (valida > 1 || calculada > 1 || numPasos == 0 || !(tamPaso == 1.0f / float(numPasos)))) return 1;
    return 0;
}

// ---- GrafoManiobras ----

void GrafoManiobras::Libera()
{
    nodos.clear();
    aristas.clear();
    claves.clear();
}

void GrafoManiobras::Reinicia()
{
    Libera();
    cargado = 1;
    marca = 1;
}

int32_t GrafoManiobras::ReservaNodos(int32_t n)
{
    if (n <= 0) return 1;
    try {
        nodos.assign(size_t(n), NodoManiobras());
    } catch (const std::bad_alloc&) {
        nodos.clear();
        return 1;
    }
    for (NodoManiobras& nodo : nodos) nodo.grafo = this;
    return 0;
}

int32_t GrafoManiobras::ReservaAristas(int32_t n)
{
    if (n <= 0) return 1;
    try {
        aristas.assign(size_t(n), AristaManiobras());
    } catch (const std::bad_alloc&) {
        aristas.clear();
        return 1;
    }
    return 0;
}

NodoManiobras* GrafoManiobras::BuscaNodo(int32_t id) { return GetNodo(GetIndiceNodo(id)); }

AristaManiobras* GrafoManiobras::BuscaArista(int32_t id) { return GetArista(GetIndiceArista(id)); }

int32_t GrafoManiobras::GetIndiceNodo(int32_t id) const
{
    for (size_t i = 0; i < nodos.size(); ++i)
        if (nodos[i].id == id) return int32_t(i);
    return -1;
}

int32_t GrafoManiobras::GetIndiceArista(int32_t id) const
{
    for (size_t i = 0; i < aristas.size(); ++i)
        if (aristas[i].id == id) return int32_t(i);
    return -1;
}

int32_t GrafoManiobras::AvanzaMarca()
{
    ++marca;
    if (marca == -1) {
        for (AristaManiobras& a : aristas) a.marcaAdelante = a.marcaAtras = 0;
        marca = 1;
    }
    return marca;
}

CurvaCubica GrafoManiobras::CurvaDeArista(const AristaManiobras& arista)
{
    CurvaCubica curva;
    curva.Inicializa(1.0f);
    if (arista.nodo0 == nullptr || arista.nodo1 == nullptr) {
        curva.Invalida();
        return curva;
    }
    curva.Ajusta(arista.nodo0->posicion, arista.nodo1->posicion, arista.r1, arista.r4);
    return curva;
}

float GrafoManiobras::LongitudArista(const AristaManiobras& arista, float paso)
{
    if (arista.nodo0 == nullptr || arista.nodo1 == nullptr) return CurvaCubica::kSinLongitud;
    CurvaCubica curva = CurvaDeArista(arista);
    return curva.Longitud(paso);
}

int32_t GrafoManiobras::AnguloDeDireccion(float dx, float dy)
{
    return int32_t(int64_t(std::atan2(double(dy), double(dx)) * 683565256.5544953));
}

bool GrafoManiobras::IsNodoSoloManiobras(const NodoManiobras& nodo)
{
    for (const AristaManiobras* a : nodo.aristas)
        if (a != nullptr && !a->maniobras) return false;
    return true;
}

int32_t GrafoManiobras::BuscaAristaCercana(const float punto[2], uint32_t rumbo, int32_t filtro, int32_t clave,
                                           AristaManiobras*& arista, float& parametro, bool& mismoSentido)
{
    arista = nullptr;
    parametro = 0.0f;
    mismoSentido = false;
    float mejor = CurvaCubica::kSinLongitud;
    CurvaCubica mejorCurva;
    for (AristaManiobras& a : aristas) {
        if (filtro == FILTRO_SIN_MANIOBRAS && a.maniobras) continue;
        if (filtro == FILTRO_MANIOBRAS_DEL_GRUPO && a.maniobras && a.grupo != clave) continue;
        if (a.nodo0 == nullptr || a.nodo1 == nullptr) continue;
        CurvaCubica curva = CurvaDeArista(a);
        float t = 0.0f;
        const float d = curva.DistanciaCuadradaAPunto(punto, 0.01f, nullptr, &t);
        if (d < mejor) {
            mejor = d;
            arista = &a;
            parametro = t;
            mejorCurva = curva;
        }
    }
    if (arista == nullptr || !(parametro >= 0.0f && parametro <= 1.0f)) {
        arista = nullptr;
        return 1;
    }
    float derivada[2];
    mejorCurva.Evalua(parametro, nullptr, derivada);
    const int32_t diferencia = int32_t(uint32_t(AnguloDeDireccion(derivada[0], derivada[1])) - rumbo);
    mismoSentido = diferencia >= -0x40000000 && diferencia <= 0x40000000;
    return 0;
}

void GrafoManiobras::CuentaEntrada(const NodoDatos* entrada, int32_t& numNodos, int32_t& numAristas)
{
    const NodoDatos* n = entrada != nullptr ? entrada->GetHijo("NODOS") : nullptr;
    const NodoDatos* a = entrada != nullptr ? entrada->GetHijo("ARISTAS") : nullptr;
    numNodos = n != nullptr ? n->GetNumHijos() : 0;
    numAristas = a != nullptr ? a->GetNumHijos() : 0;
}

int32_t GrafoManiobras::Enlaza()
{
    for (NodoManiobras& nodo : nodos) {
        for (AristaManiobras& arista : aristas) {
            if (arista.tipo != 0) continue;
            const bool primero = arista.idNodo0 == nodo.id, segundo = arista.idNodo1 == nodo.id;
            if (!primero && !segundo) continue;
            if (primero) arista.nodo0 = &nodo;
            if (segundo) arista.nodo1 = &nodo;
            try {
                nodo.aristas.push_back(&arista);
            } catch (const std::bad_alloc&) {
                return 1;
            }
        }
    }
    return 0;
}

int32_t GrafoManiobras::LeeEntrada(const NodoDatos* entrada)
{
    Reinicia();
    int32_t numNodos = 0, numAristas = 0;
    CuentaEntrada(entrada, numNodos, numAristas);
    if (numNodos <= 0 || numAristas <= 0) return 2;
    if (ReservaNodos(numNodos) != 0 || ReservaAristas(numAristas) != 0) return 1;
    char texto[33] = {};
    entrada->GetCadena("ESCENARIO", texto, sizeof texto, "");
    escenario = GetNumEscenarioMundo(texto);

    const NodoDatos* listaNodos = entrada->GetHijo("NODOS");
    for (int32_t i = 0; i < numNodos; ++i) {
        const NodoDatos* n = listaNodos->GetHijoIndice(i);
        NodoManiobras& nodo = nodos[size_t(i)];
        nodo.escenario = escenario;
        if (n == nullptr) continue;
        nodo.id = n->GetInt("ID", 0);
        n->GetVector3("POS", nodo.posicion, 0.0f, 0.0f, 0.0f);
    }
    const NodoDatos* listaAristas = entrada->GetHijo("ARISTAS");
    for (int32_t i = 0; i < numAristas; ++i) {
        const NodoDatos* n = listaAristas->GetHijoIndice(i);
        if (n == nullptr) continue;
        AristaManiobras& arista = aristas[size_t(i)];
        char tipo[33] = {};
        n->GetCadena("TIPO", tipo, sizeof tipo, "");
        arista.tipo = IgualesSinMayusculas(tipo, "NORMAL") ? 0 : 1;
        arista.id = n->GetInt("ID", 0);
        arista.maniobras = n->GetBool("MANIOBRAS", false) ? 1 : 0;
        arista.idNodo0 = n->GetInt("NODO0", 0);
        arista.idNodo1 = n->GetInt("NODO1", 0);
        n->GetPunto("R1", arista.r1, 0.0f, 0.0f);
        n->GetPunto("R4", arista.r4, 0.0f, 0.0f);
    }
    if (Enlaza() != 0) return 1;
    for (AristaManiobras& arista : aristas) arista.longitud = LongitudArista(arista, kPasoLongitud);
    return 0;
}

namespace {

int32_t s_intentosAvance = 0;

}  // namespace

int32_t GetIntentosAvance() { return s_intentosAvance; }

void AvanzaPorAristas(const AristaManiobras* arista, const AristaManiobras* siguiente, bool siguienteAdelante,
                      bool adelante, float radio, int32_t limitePasos, float& parametro, bool& enSiguiente,
                      float& desplazamiento)
{
    s_intentosAvance = 0;
    if (arista == nullptr || !(parametro >= 0.0f && parametro <= 1.0f) || !(radio > 0.0f) || limitePasos <= 0) return;
    const CurvaCubica curva = GrafoManiobras::CurvaDeArista(*arista);
    const CurvaCubica curvaSiguiente = siguiente != nullptr ? GrafoManiobras::CurvaDeArista(*siguiente) : CurvaCubica();
    const bool haySiguiente = siguiente != nullptr && curvaSiguiente.IsValida();
    float origen[2];
    curva.Evalua(parametro, origen, nullptr);
    const float radioCuad = radio * radio;
    const float inicio = parametro;
    float paso = 0.1f;
    desplazamiento = 0.1f;
    bool anteriorMas = false;
    for (int32_t intento = 0; intento < 4000; ++intento) {
        ++s_intentosAvance;
        const float prueba = adelante ? inicio + desplazamiento : inicio - desplazamiento;
        float p[2];
        bool recortado = false;
        enSiguiente = false;
        if (prueba > 1.0f || prueba < 0.0f) {
            const float exceso = prueba > 1.0f ? prueba - 1.0f : -prueba;
            if (haySiguiente) {
                const float q = exceso * arista->longitud / siguiente->longitud;
                parametro = siguienteAdelante ? q : 1.0f - q;
                curvaSiguiente.Evalua(parametro, p, nullptr);
                enSiguiente = true;
            } else {
                parametro = prueba > 1.0f ? 1.0f : 0.0f;
                curva.Evalua(parametro, p, nullptr);
                recortado = true;
            }
        } else {
            parametro = prueba;
            curva.Evalua(parametro, p, nullptr);
        }
        const float dx = p[0] - origen[0], dy = p[1] - origen[1];
        const float d = dx * dx + dy * dy;
        if (std::fabs(d - radioCuad) <= 0.01f || (recortado && d < radioCuad)) return;
        if (d > radioCuad) {
            paso *= 0.5f;
            desplazamiento -= paso;
            anteriorMas = true;
        } else {
            if (anteriorMas) paso *= 0.5f;
            desplazamiento += paso;
            anteriorMas = false;
        }
    }
}

int32_t BuscaAristaCercanaBicho(const BancoGrafosManiobra& banco, const Bicho& bicho, AristaManiobras*& arista,
                                float& parametro, bool& mismoSentido)
{
    arista = nullptr;
    parametro = 0.0f;
    mismoSentido = false;
    GrafoManiobras* grafo = banco.GetGrafo(GetEscenarioBicho(&bicho));
    if (grafo == nullptr) return 1;
    const float punto[2] = {GetPosicionBicho(&bicho).x, GetPosicionBicho(&bicho).y};
    return grafo->BuscaAristaCercana(punto, GetAnguloBicho(&bicho), GrafoManiobras::FILTRO_TODAS, 0, arista, parametro,
                                     mismoSentido);
}

int32_t EvaluaCurvaArista(const GeometriaEscenario& geometria, const AristaManiobras& arista, float t, bool adelante,
                          float punto[3], PoligonoMapa*& poligono, uint32_t& rumbo)
{
    poligono = nullptr;
    if (arista.nodo0 == nullptr || arista.nodo1 == nullptr) return 1;
    const CurvaCubica curva = GrafoManiobras::CurvaDeArista(arista);
    float p[2], derivada[2];
    curva.Evalua(t, p, derivada);
    const float* inicio = arista.nodo0->posicion;
    PoligonoMapa* bajoNodo = geometria.GetPoligonoBajoPunto(inicio[0], inicio[1], inicio[2]);
    if (bajoNodo == nullptr) return 1;
    poligono = geometria.GetPoligonoDestino2d(Punto2D{inicio[0], inicio[1]}, Punto2D{p[0], p[1]}, bajoNodo);
    if (poligono == nullptr) return 1;
    punto[0] = p[0];
    punto[1] = p[1];
    punto[2] = poligono->GetAlturaEn(p[0], p[1]);
    rumbo = uint32_t(GrafoManiobras::AnguloDeDireccion(derivada[0], derivada[1]));
    if (!adelante) rumbo += 0x80000000u;
    return 0;
}

int32_t LeeGrafosManiobra(const NodoDatos* lista, BancoGrafosManiobra& banco)
{
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    if (banco.Reserva(n) != 0) return 1;
    for (int32_t i = 0; i < n; ++i) {
        GrafoManiobras* grafo = banco.GetGrafoPorIndice(i);
        const int32_t r = grafo->LeeEntrada(lista->GetHijoIndice(i));
        if (r == 2) {
            // The graph stays empty and the later graphs are still read.
            char nombre[33] = {};
            if (const NodoDatos* entrada = lista->GetHijoIndice(i))
                entrada->GetCadena("ESCENARIO", nombre, sizeof nombre, "");
            char texto[160];
            std::snprintf(texto, sizeof texto,
                          "RAILES_NUEVOS: graph %d (scenario \"%s\") has no nodes or no edges; left empty\n", int(i),
                          nombre);
            plataforma::SalidaDepuracion(texto);
            continue;
        }
        if (r != 0) {
            banco.Vacia();
            return 1;
        }
    }
    return 0;
}
