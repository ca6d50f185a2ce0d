// The searchlight: its route read from data and ordered into a chain, the spot's run along it with
// its speed profile, the chase of the operating soldier's target, its events and its save.
#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

// The bit a searchlight sets in its owner's first object mask: something enemies may attack.
constexpr uint32_t MASCARA_A_ATACABLE = 0x2;
// The lens stands this high over the owner's feet, and its glow this far ahead and this high.
constexpr float ALTURA_LENTE = 61.12f;
constexpr float AVANCE_BRILLO = 17.0f;
constexpr float ALTURA_BRILLO = 54.0f;
constexpr float RADIO_BRILLO = 15.0f;
constexpr float ALTO_BRILLO = 25.0f;
constexpr int32_t OPCIONES_BRILLO = 5;
// The parameter steps of the route length and of the braking-mark search.
constexpr float PASO_LONGITUD_RUTA = 0.025f;
constexpr float PASO_MARCAS = 0.001f;

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return ((GrabaCargaValor(d, campos, f) != 0) || ...) ? 1 : 0;
}

int32_t Presencia(int32_t d, FlujoGrabaCarga* f, bool& presente)
{
    uint32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(d, &palabra, f) != 0) return 1;
    presente = palabra != 0;
    return 0;
}

// A byte padded to four.
int32_t ByteRelleno(int32_t d, FlujoGrabaCarga* f, uint8_t& b)
{
    uint8_t relleno[3] = {};
    return GrabaCargaValor(d, &b, f) != 0 || GrabaCargaBytes(f, d, relleno, sizeof relleno) != 0 ? 1 : 0;
}

float Distancia(const Vector3D& a, const Vector3D& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float ParametroGlobal(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoFloat(g_ParGlobal->BuscaDato(nombre), 0.0f) : 0.0f;
}

// An edge walked the other way: its nodes swapped and (R1, R4) become (-R4, -R1).
void Invierte(AristaBombillaMovil& a)
{
    std::swap(a.nodos[0], a.nodos[1]);
    std::swap(a.idNodos[0], a.idNodos[1]);
    const float r1[2] = {-a.r4[0], -a.r4[1]}, r4[2] = {-a.r1[0], -a.r1[1]};
    for (int i = 0; i < 2; ++i) {
        a.r1[i] = r1[i];
        a.r4[i] = r4[i];
    }
}

// Fits a curve to an edge walked forward or backward.
void Ajusta(CurvaCubica& curva, const AristaBombillaMovil& a, bool adelante)
{
    if (a.nodos[0] == nullptr || a.nodos[1] == nullptr) return;
    const float n0[2] = {a.nodos[0]->posicion.x, a.nodos[0]->posicion.y};
    const float n1[2] = {a.nodos[1]->posicion.x, a.nodos[1]->posicion.y};
    if (adelante) {
        curva.Ajusta(n0, n1, a.r1, a.r4);
    } else {
        const float t0[2] = {-a.r4[0], -a.r4[1]}, t1[2] = {-a.r1[0], -a.r1[1]};
        curva.Ajusta(n1, n0, t0, t1);
    }
}

}  // namespace

ComporBombillaMovil::ComporBombillaMovil() = default;

ComporBombillaMovil::~ComporBombillaMovil()
{
    Libera();
    aristas.clear();
    objetivo.Limpia();
    DestruyeBase();
}

void ComporBombillaMovil::QuitaRuta()
{
    nodos.clear();
    cadena.clear();
    curvaActual.reset();
    curvaSiguiente.reset();
}

void ComporBombillaMovil::LimpiaCampos()
{
    QuitaRuta();
    if (brillo != nullptr) brillo->Destruye();
    brillo.reset();
    aristas.clear();
    estado = SIN_EMPEZAR;
    modoVelocidad = ACELERANDO;
    espera = 0;
    puntoRuta = apunte = {};
    pingPong = encendida = 1;
    rompible = rota = 0;
    radioLuz = 64.0f;
    velocidad = velocidadMax = aceleracion = 0.0f;
    velocidadZ = 0.5f;
    objetivo.Limpia();
    haySiguiente = 0;
    tramo = tramoSiguiente = -1;
    parametro = 0.0f;
    adelante = 1;
    alturaSuelo = alturaApunte = 0.0f;
    reservado = 1;
    marcas[0] = marcas[1] = MarcaFrenadaBombillaMovil{};
    ticksFrenada = 0;
    longitudRuta = 0.0f;
    reservado2 = 0;
    aristaInicial = -1;
    lambdaInicial = 0.5f;
    sentidoInicial = 1;
    avanceIrA = avanceSiguiendo = avanceVolviendo = 0.0f;
}

uint8_t ComporBombillaMovil::Libera()
{
    const uint8_t era = Compor::Libera();
    if (era != 0) {
        QuitaRuta();
        if (brillo != nullptr) brillo->Destruye();
        brillo.reset();
        aristas.clear();
    }
    if (luz != nullptr) QuitaLuzMundo(luz);
    luz = nullptr;
    return era;
}

int32_t ComporBombillaMovil::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    avanceIrA = ParametroGlobal("AVANCE_FOCO_IR_A_POR_TARGET_VISTO_POR_VISTA");
    avanceSiguiendo = ParametroGlobal("AVANCE_FOCO_SIGUIENDO_TARGET");
    avanceVolviendo = ParametroGlobal("AVANCE_FOCO_VOLVIENDO_A_RUTA");
    const NodoDatos* claves = nodo != nullptr ? nodo->GetHijo("KEYS") : nullptr;
    if (nodo == nullptr || nodo->GetHijo("VELOCIDAD") == nullptr || nodo->GetHijo("VELOCIDADZ") == nullptr ||
        nodo->GetHijo("NUM_TICKS_FRENADA") == nullptr || claves == nullptr) {
        Libera();
        return 1;
    }
    radioLuz = nodo->GetFloat("RADIO_LUZ", 64.0f);
    pingPong = nodo->GetBool("PINGPONG", true) ? 1 : 0;
    velocidadMax = nodo->GetFloat("VELOCIDAD", 0.0f);
    velocidadZ = nodo->GetFloat("VELOCIDADZ", 0.5f);
    ticksFrenada = nodo->GetInt("NUM_TICKS_FRENADA", 0);
    if (LeeRuta(claves) != 0) {
        Libera();
        return 1;
    }
    rompible = nodo->GetBool("ROMPIBLE", false) ? 1 : 0;
    return 0;
}

int32_t ComporBombillaMovil::LeeRuta(const NodoDatos* claves)
{
    aristaInicial = claves->GetInt("ARISTA_INICIAL", -1);
    lambdaInicial = claves->GetFloat("LAMBDA_INICIAL", 0.5f);
    sentidoInicial = claves->GetBool("SENTIDO_INICIAL_DEFECTO", true) ? 1 : 0;
    char escenario[64] = {};
    claves->GetCadena("ESCENARIO", escenario, sizeof escenario, "");
    const NodoDatos* listaNodos = claves->GetHijo("NODOS");
    const NodoDatos* listaAristas = claves->GetHijo("ARISTAS");
    if (GetNumEscenarioMundo(escenario) < 0 || listaNodos == nullptr || listaAristas == nullptr || ticksFrenada <= 0)
        return 0;
    const int32_t numNodos = listaNodos->GetNumHijos(), numAristas = listaAristas->GetNumHijos();
    if (numNodos <= 0 || numNodos > MAX_NODOS_BOMBILLA_MOVIL || numAristas <= 0 ||
        numAristas > MAX_NODOS_BOMBILLA_MOVIL)
        return 0;
    try {
        nodos.resize(size_t(numNodos));
        aristas.resize(size_t(numAristas));
    } catch (const std::bad_alloc&) {
        QuitaRuta();
        aristas.clear();
        return 0;
    }
    for (int32_t i = 0; i < numNodos; ++i) {
        const NodoDatos* n = listaNodos->GetHijoIndice(i);
        float p[3] = {};
        if (n != nullptr) n->GetVector3("POS", p, 0.0f, 0.0f, 0.0f);
        nodos[size_t(i)] = {{p[0], p[1], p[2]}, n != nullptr ? n->GetInt("ID", 0) : 0};
    }
    auto busca = [this](int32_t id) -> const NodoBombillaMovil* {
        for (const NodoBombillaMovil& n : nodos)
            if (n.id == id) return &n;
        return nullptr;
    };
    for (int32_t i = 0; i < numAristas; ++i) {
        const NodoDatos* n = listaAristas->GetHijoIndice(i);
        AristaBombillaMovil& a = aristas[size_t(i)];
        if (n == nullptr) return 1;
        a.id = n->GetInt("ID", 0);
        a.idNodos[0] = n->GetInt("NODO0", 0);
        a.idNodos[1] = n->GetInt("NODO1", 0);
        n->GetPunto("R1", a.r1, 0.0f, 0.0f);
        n->GetPunto("R4", a.r4, 0.0f, 0.0f);
        a.nodos[0] = busca(a.idNodos[0]);
        a.nodos[1] = busca(a.idNodos[1]);
        if (a.nodos[0] == nullptr || a.nodos[1] == nullptr) return 1;
    }
    if (!HazCadena()) {
        // No open chain: the spot stays where the light points.
        QuitaRuta();
        return 0;
    }
    curvaActual = std::make_unique<CurvaCubica>();
    curvaSiguiente = std::make_unique<CurvaCubica>();
    curvaActual->Inicializa(1.0f);
    curvaSiguiente->Inicializa(1.0f);
    longitudRuta = 0.0f;
    CurvaCubica medida;
    medida.Inicializa(1.0f);
    for (const AristaBombillaMovil& a : cadena) {
        Ajusta(medida, a, true);
        longitudRuta += medida.Longitud(PASO_LONGITUD_RUTA);
    }
    return 0;
}

bool ComporBombillaMovil::HazCadena()
{
    cadena.clear();
    // The start: the first node, in node order, that a single edge uses.
    const NodoBombillaMovil* inicio = nullptr;
    for (const NodoBombillaMovil& n : nodos) {
        int32_t usos = 0;
        for (const AristaBombillaMovil& a : aristas) usos += (a.nodos[0] == &n) + (a.nodos[1] == &n);
        if (usos == 1) {
            inicio = &n;
            break;
        }
    }
    if (inicio == nullptr) return false;
    const NodoBombillaMovil* actual = inicio;
    const AristaBombillaMovil* anterior = nullptr;
    for (;;) {
        const AristaBombillaMovil* siguiente = nullptr;
        for (const AristaBombillaMovil& a : aristas) {
            if (&a != anterior && (a.nodos[0] == actual || a.nodos[1] == actual)) {
                siguiente = &a;
                break;
            }
        }
        if (siguiente == nullptr) break;
        if (cadena.size() >= aristas.size()) return false;
        AristaBombillaMovil orientada = *siguiente;
        if (orientada.nodos[0] != actual) {
            Invierte(orientada);
            if (orientada.id == aristaInicial) {
                lambdaInicial = 1.0f - lambdaInicial;
                sentidoInicial = sentidoInicial != 0 ? 0 : 1;
            }
        }
        cadena.push_back(orientada);
        actual = orientada.nodos[1];
        anterior = siguiente;
    }
    return !cadena.empty();
}

int32_t ComporBombillaMovil::SetDueno(Bicho* nuevoDueno)
{
    if (ComporConGrabacion::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    if (luz == nullptr) luz = CreaLuzMundo(dueno->GetNombre(), true);
    if (luz == nullptr) {
        Compor::QuitaDueno();
        return 1;
    }
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr) cara->GetMira(luz, apunte);
    return 0;
}

void ComporBombillaMovil::PublicaTipo()
{
    ComporConGrabacion::PublicaTipo();
    EnlazaNodos();
    if (luz == nullptr && dueno != nullptr) luz = BuscaLuzMundo(dueno->GetNombre());
    if (CaraLuces* cara = GetCaraLuces(); cara == nullptr || !cara->GetMira(luz, apunte)) apunte = puntoRuta;
}

void ComporBombillaMovil::EnlazaNodos()
{
    for (AristaBombillaMovil& a : cadena) {
        for (int k = 0; k < 2; ++k) {
            a.nodos[k] = nullptr;
            for (const NodoBombillaMovil& n : nodos) {
                if (n.id == a.idNodos[k]) {
                    a.nodos[k] = &n;
                    break;
                }
            }
        }
    }
}

bool ComporBombillaMovil::GetAlturaSuelo(float x, float y, float& altura) const
{
    if (dueno == nullptr) return false;
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(dueno->GetEscenario());
    const PoligonoMapa* suelo = g != nullptr ? g->GetPoligonoEnPunto(x, y) : nullptr;
    if (suelo == nullptr) return false;
    altura = suelo->GetAlturaEn(x, y);
    return true;
}

Vector3D ComporBombillaMovil::GetPuntoRuta() const
{
    float p[2] = {};
    if (curvaActual != nullptr) curvaActual->Evalua(parametro, p, nullptr);
    return {p[0], p[1], alturaSuelo};
}

void ComporBombillaMovil::AjustaCurva(CurvaCubica& curva, int32_t indice) const
{
    if (indice >= 0 && size_t(indice) < cadena.size()) Ajusta(curva, cadena[size_t(indice)], adelante != 0);
}

void ComporBombillaMovil::CambiaTramo(bool avanza)
{
    const int32_t ultimo = int32_t(cadena.size()) - 1;
    if (avanza) {
        marcas[0].pasada = marcas[1].pasada = 0;
        if (tramo == -1) {
            tramo = 0;
        } else if (adelante != 0) {
            if (tramo < ultimo) {
                ++tramo;
            } else {
                modoVelocidad = ACELERANDO;
                if (pingPong != 0)
                    adelante = 0;
                else
                    tramo = 0;
            }
        } else {
            if (tramo > 0) {
                --tramo;
            } else {
                modoVelocidad = ACELERANDO;
                if (pingPong != 0)
                    adelante = 1;
                else
                    tramo = ultimo;
            }
        }
    } else if (tramo == -1) {
        tramo = 0;
    }
    haySiguiente = adelante != 0 ? (tramo < ultimo ? 1 : 0) : (tramo > 0 ? 1 : 0);
    tramoSiguiente = adelante != 0 ? tramo + 1 : tramo - 1;
    AjustaCurva(*curvaActual, tramo);
    if (haySiguiente != 0) AjustaCurva(*curvaSiguiente, tramoSiguiente);
}

void ComporBombillaMovil::PostActualiza()
{
    if (dueno == nullptr || !IsConRuta()) return;
    tramo = 0;
    parametro = 0.0f;
    adelante = 1;
    for (size_t i = 0; i < cadena.size(); ++i) {
        if (cadena[i].id == aristaInicial) {
            tramo = int32_t(i);
            parametro = sentidoInicial != 0 ? lambdaInicial : 1.0f - lambdaInicial;
            adelante = sentidoInicial;
            break;
        }
    }
    CambiaTramo(false);
    Vector3D p = GetPuntoRuta();
    p.z = cadena[size_t(tramo)].nodos[0] != nullptr ? cadena[size_t(tramo)].nodos[0]->posicion.z : 0.0f;
    GetAlturaSuelo(p.x, p.y, p.z);
    alturaSuelo = alturaApunte = p.z;
    puntoRuta = apunte = p;
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) {
        cara->SetPosicion(luz, dueno->GetEscenario(), dueno->GetPosicion(), puntoRuta, radioLuz);
        cara->Enciende(luz, true);
    }
    dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_A_ATACABLE);
    estado = EN_RUTA;
    const float n = float(ticksFrenada);
    aceleracion = velocidadMax / n;
    float frenada = velocidadMax * (n + 1.0f) / 2.0f;
    if (frenada >= longitudRuta / 2.0f) frenada = longitudRuta / 2.0f - 1.0f;
    if (frenada > 0.0f) CalculaMarcas(frenada);
    CreaBrillo();
}

void ComporBombillaMovil::CalculaMarcas(float distancia)
{
    CurvaCubica curva;
    curva.Inicializa(1.0f);
    const int32_t n = int32_t(cadena.size());
    for (int32_t m = 0; m < 2; ++m) {
        const bool desdeInicio = m == 0;
        float suma = 0.0f;
        marcas[m] = MarcaFrenadaBombillaMovil{};
        for (int32_t k = 0; k < n; ++k) {
            const AristaBombillaMovil& a = cadena[size_t(desdeInicio ? k : n - 1 - k)];
            Ajusta(curva, a, desdeInicio);
            const float largo = curva.Longitud(PASO_MARCAS);
            if (suma + largo > distancia || k == n - 1) {
                float t = curva.ParametroEnDistanciaDesdeInicio(std::fabs(distancia - suma), PASO_MARCAS);
                if (t == 0.0f) t = 0.5f;
                marcas[m].arista = a.id;
                marcas[m].posicion = desdeInicio ? t : 1.0f - t;
                break;
            }
            suma += largo;
        }
    }
}

void ComporBombillaMovil::CreaBrillo()
{
    if (brillo != nullptr) brillo->Destruye();
    brillo.reset();
    if (dueno == nullptr) return;
    auto nuevo = std::make_unique<ObjetoMundo>();
    if (nuevo->Crea(dueno->GetEscenario(), RADIO_BRILLO, ALTO_BRILLO, kGraficoBrillo, OPCIONES_BRILLO) != 0) return;
    nuevo->SetPosicion(dueno->GetPosicion(), dueno->GetEscenario());
    brillo = std::move(nuevo);
}

void ComporBombillaMovil::ApagaLuz()
{
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) cara->Enciende(luz, false);
    if (brillo != nullptr) brillo->Destruye();
    brillo.reset();
}

void ComporBombillaMovil::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_IMPACTO:
    case EVENTO_ROMPE:
        if (rompible == 0 || rota != 0) return;
        rota = 1;
        ApagaLuz();
        return;
    case EVENTO_OBJETIVO: {
        const auto* r = static_cast<const ReferenciaObjetivo*>(parametro);
        if (r != nullptr && !r->IsVacia() && IsObjetivoPosible())
            objetivo.Asigna(*r);
        else
            objetivo.Limpia();
        return;
    }
    case EVENTO_SIN_OBJETIVO: objetivo.Limpia(); return;
    case EVENTO_APAGA:
        if (rota != 0) return;
        encendida = 0;
        ApagaLuz();
        return;
    case EVENTO_ENCIENDE:
        if (rota != 0) return;
        encendida = 1;
        if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) cara->Enciende(luz, true);
        CreaBrillo();
        return;
    default: return;
    }
}

bool ComporBombillaMovil::IsObjetivoPosible() const
{
    // The debug switch that hides the squad from the enemy hides it from enemy searchlights too.
    const CaraLuces* cara = GetCaraLuces();
    return dueno == nullptr || dueno->GetBandoActual() == BANDO_ALIADO || cara == nullptr || !cara->IsEscuadraOculta();
}

bool ComporBombillaMovil::IsConObjetivo() const { return !objetivo.IsVacia() && IsObjetivoPosible(); }

bool ComporBombillaMovil::IsObjetivoIluminado() const
{
    CaraLuces* cara = GetCaraLuces();
    return cara != nullptr && luz != nullptr && cara->IluminaObjetivo(luz, objetivo);
}

Vector3D ComporBombillaMovil::GetPosicionObjetivo() const
{
    if (Bicho* b = objetivo.GetBicho(); b != nullptr && objetivo.GetDummy() == nullptr) return b->GetPosicion();
    return objetivo.GetPosPunto().posicion;
}

float ComporBombillaMovil::AcercaApunte(const Vector3D& destino, float avance)
{
    const float d = Distancia(apunte, destino);
    if (d > avance && d > 0.0f) {
        const float f = avance / d;
        apunte = {apunte.x + (destino.x - apunte.x) * f, apunte.y + (destino.y - apunte.y) * f,
                  apunte.z + (destino.z - apunte.z) * f};
    }
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) cara->SetDireccion(luz, apunte);
    return d;
}

void ComporBombillaMovil::EligeEstadoObjetivo() { estado = IsObjetivoIluminado() ? SIGUIENDO : HACIA_OBJETIVO; }

void ComporBombillaMovil::ApuntaRuta()
{
    Vector3D p = GetPuntoRuta();
    float suelo = alturaSuelo;
    if (GetAlturaSuelo(p.x, p.y, suelo)) alturaSuelo = suelo;
    const float actual = apunte.z;
    float altura = alturaSuelo;
    if (std::fabs(alturaSuelo - actual) > velocidadZ)
        altura = alturaApunte + (alturaSuelo > actual ? velocidadZ : -velocidadZ);
    alturaApunte = altura;
    p.z = altura;
    apunte = puntoRuta = p;
    if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) cara->SetDireccion(luz, apunte);
}

void ComporBombillaMovil::AvanzaRuta()
{
    const int32_t modoAnterior = modoVelocidad;
    bool movido = false, recortado = false;
    CurvaCubica* siguiente = haySiguiente != 0 ? curvaSiguiente.get() : nullptr;
    const float t = curvaActual->ParametroADistancia(parametro, velocidad, siguiente, movido, recortado);
    if (movido && siguiente != nullptr) {
        const float longitud = siguiente->Longitud(0.25f);
        parametro = longitud > 0.0f ? curvaActual->Cuerda() * (t - 1.0f) / longitud : 0.0f;
        if (parametro > 1.0f) parametro = 1.0f;
        CambiaTramo(true);
    } else if (recortado || t >= 1.0f) {
        parametro = 0.0f;
        CambiaTramo(true);
    } else {
        parametro = t;
    }
    switch (modoVelocidad) {
    case CRUCERO: velocidad = velocidadMax; break;
    case ACELERANDO: velocidad = std::fmin(velocidad + aceleracion, velocidadMax); break;
    default: velocidad = std::fmax(velocidad - aceleracion, aceleracion); break;
    }
    if (velocidad < 1.0f) velocidad = 1.0f;
    CompruebaMarcas(modoAnterior);
}

void ComporBombillaMovil::CompruebaMarcas(int32_t modoAnterior)
{
    if (tramo < 0 || size_t(tramo) >= cadena.size()) return;
    const int32_t arista = cadena[size_t(tramo)].id;
    const float posicion = adelante != 0 ? parametro : 1.0f - parametro;
    auto pasa = [&](MarcaFrenadaBombillaMovil& m) {
        if (m.arista != arista || m.pasada != 0) return false;
        if (adelante != 0 ? posicion < m.posicion : posicion > m.posicion) return false;
        m.pasada = 1;
        modoVelocidad = modoAnterior == ACELERANDO ? CRUCERO : FRENANDO;
        return true;
    };
    if (!pasa(marcas[0])) pasa(marcas[1]);
}

void ComporBombillaMovil::Actualiza()
{
    if (!inicializado || dueno == nullptr) return;
    if (espera > 0) --espera;
    switch (estado) {
    case EN_RUTA:
        ApuntaRuta();
        AvanzaRuta();
        if (IsConObjetivo()) EligeEstadoObjetivo();
        break;
    case HACIA_OBJETIVO:
        if (!IsConObjetivo()) {
            espera = TICKS_ESPERA;
            estado = ESPERANDO;
            break;
        }
        AcercaApunte(GetPosicionObjetivo(), avanceIrA);
        if (IsObjetivoIluminado()) estado = SIGUIENDO;
        break;
    case SIGUIENDO:
        if (!IsConObjetivo()) {
            espera = TICKS_ESPERA;
            estado = ESPERANDO;
            break;
        }
        if (AcercaApunte(GetPosicionObjetivo(), avanceSiguiendo) > DISTANCIA_PERDIDA) objetivo.Limpia();
        break;
    case ESPERANDO:
        if (IsConObjetivo())
            EligeEstadoObjetivo();
        else if (espera == 0)
            estado = VOLVIENDO;
        break;
    case VOLVIENDO:
        if (IsConObjetivo()) {
            EligeEstadoObjetivo();
        } else if (AcercaApunte(puntoRuta, avanceVolviendo) <= avanceVolviendo) {
            apunte = puntoRuta;
            if (CaraLuces* cara = GetCaraLuces(); cara != nullptr && luz != nullptr) cara->SetDireccion(luz, apunte);
            estado = EN_RUTA;
        }
        break;
    default: break;
    }
    if (luz != nullptr) GiraCabeza();
}

void ComporBombillaMovil::GiraCabeza()
{
    const Vector3D& p = dueno->GetPosicion();
    const float dx = apunte.x - p.x, dy = apunte.y - p.y;
    dueno->SetAngulo(uint32_t(AnguloDeVector(dx, dy)));
    dueno->MarcaPosicionCambiada();
    const float horizontal = std::hypot(dx, dy);
    if (horizontal > 0.0f) {
        const float inclinacion = -std::atan2((p.z + ALTURA_LENTE - apunte.z) / horizontal, 1.0f);
        if (Animador* a = dueno->GetAnimador()) a->SetInclinacionFoco(inclinacion);
    }
    if (brillo != nullptr && horizontal > 0.0f) {
        const Vector3D b{p.x + AVANCE_BRILLO * dx / horizontal, p.y + AVANCE_BRILLO * dy / horizontal,
                         p.z + ALTURA_BRILLO};
        brillo->SetPosicion(b, dueno->GetEscenario());
    }
}

// ---- Save ------------------------------------------------------------------------------------

int32_t ComporBombillaMovil::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &estado, &modoVelocidad, &espera) != 0 || GrabaCargaVector(d, &puntoRuta, f) != 0 ||
        Valores(d, f, &pingPong, &encendida, &rompible, &rota, &radioLuz, &velocidad, &velocidadMax, &velocidadZ,
                &aceleracion) != 0)
        return 1;
    if (d == CARGA && (estado < SIN_EMPEZAR || estado > VOLVIENDO || modoVelocidad < CRUCERO ||
                       modoVelocidad > FRENANDO || espera < 0 || espera > TICKS_ESPERA))
        return 1;
    if (GrabaCargaLuz(d, &luz, f) != 0 || objetivo.GrabaCarga(d, f) != 0) return 1;
    int32_t numNodos = int32_t(nodos.size());
    if (ByteRelleno(d, f, haySiguiente) != 0 || Valores(d, f, &tramo, &tramoSiguiente, &parametro) != 0 ||
        ByteRelleno(d, f, adelante) != 0 || Valores(d, f, &alturaSuelo, &alturaApunte, &reservado, &numNodos) != 0)
        return 1;
    if (d == CARGA && (numNodos < 0 || numNodos > MAX_NODOS_BOMBILLA_MOVIL)) return 1;
    bool hay = !nodos.empty();
    if (Presencia(d, f, hay) != 0) return 1;
    if (d == CARGA) {
        if (hay != (numNodos > 0) || uint64_t(numNodos) * 16 > f->GetRestantes()) return 1;
        nodos.assign(size_t(numNodos), NodoBombillaMovil{});
    }
    for (NodoBombillaMovil& n : nodos)
        if (GrabaCargaVector(d, &n.posicion, f) != 0 || Valores(d, f, &n.id) != 0) return 1;
    int32_t numTramos = int32_t(cadena.size());
    if (Valores(d, f, &numTramos) != 0) return 1;
    if (d == CARGA && (numTramos < 0 || numTramos > MAX_NODOS_BOMBILLA_MOVIL)) return 1;
    hay = !cadena.empty();
    if (Presencia(d, f, hay) != 0) return 1;
    if (d == CARGA) {
        if (hay != (numTramos > 0) || uint64_t(numTramos) * 28 > f->GetRestantes()) return 1;
        cadena.assign(size_t(numTramos), AristaBombillaMovil{});
    }
    for (AristaBombillaMovil& a : cadena) {
        if (Valores(d, f, &a.id, &a.idNodos[0], &a.idNodos[1]) != 0 || GrabaCargaBytes(f, d, a.r1, sizeof a.r1) != 0 ||
            GrabaCargaBytes(f, d, a.r4, sizeof a.r4) != 0)
            return 1;
    }
    for (MarcaFrenadaBombillaMovil& m : marcas)
        if (Valores(d, f, &m.arista, &m.posicion, &m.pasada) != 0) return 1;
    if (Valores(d, f, &ticksFrenada, &longitudRuta, &reservado2, &avanceIrA, &avanceSiguiendo, &avanceVolviendo) != 0)
        return 1;
    for (std::unique_ptr<CurvaCubica>* curva : {&curvaActual, &curvaSiguiente}) {
        hay = *curva != nullptr;
        if (Presencia(d, f, hay) != 0) return 1;
        if (!hay) continue;
        if (d == CARGA) *curva = std::make_unique<CurvaCubica>();
        if ((*curva)->GrabaCarga(d, f) != 0) return 1;
    }
    // The route indices name entries of the chain that came with them, and its nodes are there.
    if (d == CARGA) {
        const int32_t n = int32_t(cadena.size());
        if ((n > 0 && (tramo < -1 || tramo >= n)) || (n == 0 && estado != SIN_EMPEZAR) ||
            (haySiguiente != 0 && (tramoSiguiente < 0 || tramoSiguiente >= n)) || haySiguiente > 1 || adelante > 1 ||
            !(parametro >= 0.0f && parametro <= 1.0f) || (n > 0 && curvaActual == nullptr))
            return 1;
        EnlazaNodos();
        for (const AristaBombillaMovil& a : cadena)
            if (a.nodos[0] == nullptr || a.nodos[1] == nullptr) return 1;
    }
    hay = brillo != nullptr;
    if (Presencia(d, f, hay) != 0) return 1;
    if (!hay) return 0;
    if (d == CARGA) brillo = std::make_unique<ObjetoMundo>();
    return brillo->Graba(d, f);
}
