#include "Juego/Mapa/Cable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Mapa/ParteChispaCable.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "base/Raices.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

ServiciosCable s_sinServicios;
ServiciosCable* s_servicios = &s_sinServicios;
std::string s_errorCable;

bool HayServicios() { return s_servicios != &s_sinServicios; }
const AltaGrupoCara ALTAS_CABLE[] = {
    {"ServiciosCable", "hanging on cables: who may hang and the cable a motor hangs on", "motors", &HayServicios},
    {"ServiciosCable", "the fixed hanging positions of posts", "scenery behaviours' logic", &HayServicios},
};

// A new spark picture at the point, moving along the vector; null when none can be made.
ParteChispaCable* CreaChispa(const Vector3D& punto, const Vector3D& vector)
{
    auto* parte = new (std::nothrow) ParteChispaCable;
    if (parte != nullptr && parte->CreaChispa(punto, vector) != 0) {
        delete parte;
        return nullptr;
    }
    return parte;
}

constexpr int32_t NUM_ENLACES = 6;
// Bytes a saved node takes at least (its polygon's two words and six floats): a node count
// beyond what is left of the save is refused before anything is allocated.
constexpr uint32_t BYTES_MINIMOS_NODO = 8 + 24;
// A saved name takes at least its 4-byte length.
constexpr uint32_t BYTES_MINIMOS_NOMBRE = 4;

float Cuad(float v) { return v * v; }

void CopiaNombre(char* destino, const char* origen)
{
    std::memset(destino, 0, TAM_NOMBRE_CABLE);
    if (origen != nullptr) {
        std::strncpy(destino, origen, TAM_NOMBRE_CABLE - 1);
    }
}

const char* NombreBicho(const Bicho* b) { return b != nullptr ? GetNombreBicho(b) : ""; }

}  // namespace

void PonServiciosCable(ServiciosCable* servicios) { s_servicios = servicios != nullptr ? servicios : &s_sinServicios; }

ServiciosCable& GetServiciosCable() { return *s_servicios; }

const char* GetErrorCable() { return s_errorCable.c_str(); }

Cable::~Cable() { Libera(); }

void Cable::Reinicia()
{
    // The spark objects live in the scenario's view: taken out while the scenario is known.
    LiberaChispas();
    bichos.clear();
    nombres.clear();
    numBichosGrabados = 0;
    ventanaInicio = ventanaFinal = posteInicio = posteFin = nullptr;
    cableInicio = cableFin = nullptr;
    std::memset(token, 0, sizeof token);
    electrificable = electrificado = inicioUnidoPorPrimero = finUnidoPorPrimero = 0;
    escenario = -1;
    pintadoDinamico = 0;
    numNodos = 0;
    longitudRecta = flecha = elasticidad = 0.0f;
    nodos.clear();
    numChispas = 0;
    generador.Libera();
    ticksChispa = 0;
    configurado = 0;
}

void Cable::Libera()
{
    if (configurado) {
        Reinicia();
    }
    LiberaChispas();
    nombres.clear();
    bichos.clear();
}

int32_t Cable::Lee(const NodoDatos* nodo)
{
    Reinicia();
    if (nodo == nullptr) {
        return 1;
    }
    char nombreEscena[TAM_NOMBRE_CABLE + 1] = {};
    nodo->GetCadena("ESC", nombreEscena, TAM_NOMBRE_CABLE + 1, "Desconocido");
    escenario = GetServiciosFachada().GetNumEscenario(nombreEscena);
    // A cable in a scenario the world does not have cannot place its nodes: the read fails.
    if (escenario < 0) {
        escenario = -1;
        return 1;
    }
    GeometriaEscenario* geometria = GetMallaMapa().GetGeometriaEscenario(escenario);
    const NodoDatos* lista = nodo->GetHijo("NODOS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    if (n <= 1) {
        CreaChispas();
        return 1;
    }
    nodos.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (hijo == nullptr) {
            nodos.clear();
            CreaChispas();
            return 1;
        }
        NodoCable& c = nodos[static_cast<size_t>(i)];
        float pos[3] = {};
        hijo->GetVector3("POS", pos, 0.0f, 0.0f, 0.0f);
        c.x = pos[0];
        c.y = pos[1];
        c.z = pos[2];
        c.poligono = geometria != nullptr ? geometria->GetPoligonoEnPunto(c.x, c.y) : nullptr;
        c.altura = hijo->GetFloat("ALTURA", 0.0f);
        c.distancia = Cuad(c.x - nodos[0].x) + Cuad(c.y - nodos[0].y);
        if (i > 0) {
            NodoCable& previo = nodos[static_cast<size_t>(i - 1)];
            previo.longitud = std::sqrt(Cuad(c.x - previo.x) + Cuad(c.y - previo.y));
        }
    }
    nodo->GetNombre("TOKEN", token, "Desconocido");
    // A segment of no length has no direction to hang or move along: the cable is refused.
    for (int32_t i = 0; i + 1 < n; ++i) {
        if (nodos[static_cast<size_t>(i)].longitud > 0.0f) continue;
        s_errorCable =
            std::string("cable ") + token + ": the segment from node " + std::to_string(i) + " has no length";
        nodos.clear();
        CreaChispas();
        return 1;
    }
    numNodos = n;
    nodos.back().longitud = 0.0f;
    elasticidad = n == 2 ? nodo->GetFloat("ELASTICIDAD", 0.0f) : 0.0f;
    pintadoDinamico = nodo->GetInt("PINTADODINAMICO", 0) != 0 ? 1 : 0;
    electrificable = nodo->GetBool("ELECTRIFICABLE", false) ? 1 : 0;
    electrificado = nodo->GetBool("ELECTRIFICADO", false) ? 1 : 0;
    longitudRecta = std::sqrt(Cuad(nodos.back().x - nodos[0].x) + Cuad(nodos.back().y - nodos[0].y));
    static constexpr const char* ENLACES[NUM_ENLACES] = {"CABLE_INICIO", "CABLE_FIN",    "VENTANAINICIO",
                                                         "VENTANAFINAL", "POSTE_INICIO", "POSTE_FIN"};
    nombres.assign(NUM_ENLACES, {});
    for (int32_t i = 0; i < NUM_ENLACES; ++i) {
        nodo->GetNombre(ENLACES[i], nombres[static_cast<size_t>(i)].data(), "");
    }
    configurado = 1;
    CreaChispas();
    return 0;
}

CapasVista* Cable::GetCapas() const
{
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    if (escenarios == nullptr) return nullptr;
    Escenario* e = escenarios->GetEscenario(escenario);
    return e != nullptr && e->vista ? e->vista->GetCapas() : nullptr;
}

void Cable::CreaChispas()
{
    LiberaChispas();
    // A loaded length may be anything: the slot count stays within what a scene can hold.
    const float cuenta = longitudRecta * 0.021881837f;
    numChispas = cuenta >= 1.0f ? static_cast<int32_t>(std::min(cuenta, static_cast<float>(MAX_CHISPAS_CABLE))) : 1;
    chispas.assign(static_cast<size_t>(numChispas), {});
    if (CapasVista* capas = GetCapas()) {
        for (ChispaCable& c : chispas) {
            GEObjetoGrafico* o = capas->CreaObjetoEnCapa(0);
            if (o == nullptr) continue;
            if (o->SetNumPartes(1) != 0) {
                capas->BorraObjeto(o);
                continue;
            }
            o->flags |= GEObjetoGrafico::OCULTO;
            o->GetReferencia().SetPunto(RADIO_CHISPA, ALTO_CHISPA);
            c.objeto = o;
        }
    }
    generador.Siembra(token);
    ticksChispa = generador.Siguiente() % 21 + 5;
}

void Cable::LiberaChispas()
{
    CapasVista* capas = GetCapas();
    for (ChispaCable& c : chispas) {
        // The object deletes the spark's part with it; without a view both are gone already.
        if (c.objeto != nullptr && capas != nullptr) capas->BorraObjeto(c.objeto);
    }
    chispas.clear();
    chispasActivas = 0;
    siguienteChispa = 0;
}

void Cable::ActualizaChispas()
{
    for (size_t i = 0; i < chispas.size(); ++i) {
        ChispaCable& c = chispas[i];
        if (c.parte == nullptr) continue;
        if (c.vida > 0) --c.vida;
        c.parte->Avanza();
        if (c.vida != 0) continue;
        if (!c.oculta) {
            c.parte->Oculta();
            c.oculta = 1;
        } else if (c.parte->IsTerminada()) {
            if (c.objeto != nullptr) c.objeto->SetParte(nullptr, 0);
            c.parte = nullptr;
            // With every slot busy, the freed one takes the next spark.
            if (chispasActivas == numChispas) siguienteChispa = static_cast<int32_t>(i);
            --chispasActivas;
        } else {
            c.parte->Oculta();
        }
    }
    if (ticksChispa > 0) --ticksChispa;
    if (ticksChispa > 0 || chispasActivas >= numChispas || nodos.size() < 2) return;

    ticksChispa = generador.Siguiente() % 21 + 5;
    const float maximo = static_cast<float>(generador.GetMaximo());
    const float f = (static_cast<float>(generador.Siguiente()) * 80.0f / maximo + 10.0f) * 0.01f;
    const NodoCable& primero = nodos.front();
    const NodoCable& ultimo = nodos.back();
    Vector3D punto{primero.x + f * (ultimo.x - primero.x), primero.y + f * (ultimo.y - primero.y),
                   primero.z + f * (ultimo.z - primero.z)};
    GetAltura(punto, false);
    Vector3D vector;
    vector.x = static_cast<float>(generador.Siguiente()) / maximo - 1.0f;
    vector.y = 2.0f * static_cast<float>(generador.Siguiente()) / maximo;
    vector.z = 2.0f * static_cast<float>(generador.Siguiente()) / maximo;
    if (siguienteChispa < 0 || siguienteChispa >= numChispas) siguienteChispa = 0;
    ChispaCable& c = chispas[static_cast<size_t>(siguienteChispa)];
    ParteChispaCable* parte = c.objeto != nullptr && c.parte == nullptr ? CreaChispa(punto, vector) : nullptr;
    if (parte == nullptr) return;
    if (c.objeto->SetParte(parte, 0) != 0) {
        delete parte;
        return;
    }
    parte->Muestra();
    c.parte = parte;
    c.vida = generador.Siguiente() % 5 + 3;
    c.oculta = 0;
    GEObjetoGrafico* o = c.objeto;
    o->posicionReferencia[0] = o->posicionDibujo[0] = punto.x;
    o->posicionReferencia[1] = o->posicionDibujo[1] = punto.y;
    o->posicionReferencia[2] = o->posicionDibujo[2] = punto.z;
    o->angulo = 0;
    o->flags &= ~GEObjetoGrafico::OCULTO;
    ++chispasActivas;
    siguienteChispa = siguienteChispa + 1 < numChispas ? siguienteChispa + 1 : 0;
}

void Cable::Enlaza()
{
    ServiciosFachada& s = GetServiciosFachada();
    const auto n = static_cast<size_t>(std::max(0, numBichosGrabados));
    for (size_t i = 0; i < n && i < nombres.size(); ++i) {
        if (Bicho* b = s.BuscaBicho(nombres[i].data(), true)) {
            auto enlace = std::make_unique<EnlaceListaConValor>();
            EnlazaABicho(*enlace, b);
            bichos.push_back(std::move(enlace));
        }
    }
    if (nombres.size() >= n + NUM_ENLACES) {
        auto nombre = [&](size_t k) { return nombres[n + k].data(); };
        auto bicho = [&](size_t k) { return nombre(k)[0] != '\0' ? s.BuscaBicho(nombre(k), true) : nullptr; };
        cableInicio = nombre(0)[0] != '\0' ? s.BuscaCable(nombre(0)) : nullptr;
        cableFin = nombre(1)[0] != '\0' ? s.BuscaCable(nombre(1)) : nullptr;
        ventanaInicio = bicho(2);
        ventanaFinal = bicho(3);
        posteInicio = bicho(4);
        posteFin = bicho(5);
    }
    nombres.clear();
    numBichosGrabados = 0;
    if (!nodos.empty()) {
        const NodoCable& primero = nodos.front();
        const NodoCable& ultimo = nodos.back();
        auto d2 = [](const NodoCable& a, const NodoCable& b) { return Cuad(a.x - b.x) + Cuad(a.y - b.y); };
        if (cableInicio != nullptr && !cableInicio->nodos.empty()) {
            inicioUnidoPorPrimero =
                d2(primero, cableInicio->nodos.back()) > d2(primero, cableInicio->nodos.front()) ? 1 : 0;
        }
        if (cableFin != nullptr && !cableFin->nodos.empty()) {
            finUnidoPorPrimero = d2(ultimo, cableFin->nodos.back()) > d2(ultimo, cableFin->nodos.front()) ? 1 : 0;
        }
    }
}

void Cable::EnlazaYCreaGraficos()
{
    Enlaza();
    CreaChispas();
}

std::vector<Bicho*> Cable::GetBichos() const
{
    std::vector<Bicho*> r;
    for (const auto& e : bichos) {
        if (Bicho* b = BichoDeEnlace(*e)) {
            r.push_back(b);
        }
    }
    return r;
}

void Cable::Actualiza()
{
    if (numNodos == 2 && elasticidad > 0.0f && nodos[0].longitud > 0.0f) {
        float suma = 0.0f;
        int32_t cuantos = 0;
        for (Bicho* b : GetBichos()) {
            const Vector3D& p = GetPosicionBicho(b);
            const float d = std::min(Cuad(p.x - nodos[0].x) + Cuad(p.y - nodos[0].y),
                                     Cuad(p.x - nodos[1].x) + Cuad(p.y - nodos[1].y));
            const float h = std::sqrt(d) / (nodos[0].longitud * 0.5f);
            suma += (2.0f * h - h * h) * elasticidad;
            ++cuantos;
        }
        flecha = cuantos > 0 ? suma / static_cast<float>(cuantos) : 0.0f;
    }
    if (electrificado) ActualizaChispas();
}

void Cable::Impacta(Bicho* bicho)
{
    DescImpacto desc;
    desc.Inicializa(IMPACTO_ELECTRICIDAD);
    ImpactoBicho impacto;
    impacto.descriptor = &desc;
    const Vector3D& posicion = GetPosicionBicho(bicho);
    impacto.x = posicion.x;
    impacto.y = posicion.y;
    impacto.z = posicion.z;
    impacto.poligono = GetPoligonoBicho(bicho);
    RecibeEventoBicho(bicho, EVENTO_IMPACTO, &impacto);
}

void Cable::AnadeBicho(Bicho* bicho)
{
    if (bicho == nullptr || !GetServiciosCable().PuedeColgarse(bicho)) {
        return;
    }
    auto enlace = std::make_unique<EnlaceListaConValor>();
    EnlazaABicho(*enlace, bicho);
    bichos.push_back(std::move(enlace));
    if (electrificado) {
        Impacta(bicho);
    }
}

bool Cable::QuitaBicho(Bicho* bicho)
{
    if (bicho == nullptr || !GetServiciosCable().PuedeColgarse(bicho)) {
        return false;
    }
    bool encontrado = false;
    for (auto it = bichos.begin(); it != bichos.end();) {
        Bicho* b = BichoDeEnlace(**it);
        if (b == nullptr) {
            it = bichos.erase(it);
        } else if (!encontrado && b == bicho) {
            it = bichos.erase(it);
            encontrado = true;
        } else {
            ++it;
        }
    }
    return encontrado;
}

void Cable::Electrifica()
{
    if (!electrificable) {
        return;
    }
    electrificado = 1;
    for (Bicho* b : GetBichos()) {
        Impacta(b);
    }
}

void Cable::GetAltura(Vector3D& punto, bool bajado) const
{
    if (numNodos < 2 || nodos.size() < 2) {
        return;
    }
    const NodoCable& n0 = nodos[0];
    const float b = Cuad(punto.x - n0.x) + Cuad(punto.y - n0.y);
    int32_t i = numNodos - 1;
    for (int32_t k = 0; k < numNodos; ++k) {
        if (!(nodos[static_cast<size_t>(k)].distancia < b)) {
            i = k;
            break;
        }
    }
    if (i == 0) {
        i = 1;
    }
    const NodoCable& a = nodos[static_cast<size_t>(i - 1)];
    const NodoCable& nb = nodos[static_cast<size_t>(i)];
    const float g = Cuad(punto.x - a.x) + Cuad(punto.y - a.y);
    const float arriba = a.z + a.altura;
    const float subida = a.longitud > 0.0f ? std::sqrt(g) / a.longitud * ((nb.z + nb.altura) - arriba) : 0.0f;
    float z = 0.0f;
    if (elasticidad <= 0.0f) {
        z = arriba + subida;
    } else {
        const float s = bichos.empty() || GetBichos().empty() ? 0.0f : flecha;
        const float t = Cuad(punto.x - nb.x) + Cuad(punto.y - nb.y);
        const float k = a.longitud > 0.0f ? std::sqrt(std::min(g, t)) / (a.longitud * 0.5f) : 0.0f;
        z = subida + (n0.z + n0.altura) - (elasticidad + s) * 0.5f * (2.0f * k - k * k);
    }
    punto.z = bajado ? z - DESCENSO_CABLE : z;
}

bool Cable::GetExtremo(Bicho* ventana, Vector3D& punto, PoligonoMapa*& poligono) const
{
    if (ventana == nullptr || nodos.size() < 2 || (ventana != ventanaInicio && ventana != ventanaFinal)) {
        return false;
    }
    const NodoCable& primero = nodos.front();
    const NodoCable& ultimo = nodos.back();
    const float signo = ventana == ventanaInicio ? 1.0f : -1.0f;
    const float dx = signo * (ultimo.x - primero.x);
    const float dy = signo * (ultimo.y - primero.y);
    const float dz = signo * (ultimo.z - primero.z);
    const float largo = std::sqrt(dx * dx + dy * dy + dz * dz);
    const Vector3D& posicion = GetPosicionBicho(ventana);
    punto = posicion;
    if (largo > 0.0f) {
        punto.x += 12.0f * dx / largo;
        punto.y += 12.0f * dy / largo;
    }
    GetAltura(punto, true);
    GeometriaEscenario* g = GetMallaMapa().GetGeometriaEscenario(GetEscenarioBicho(ventana));
    poligono = g != nullptr
                   ? g->GetPoligonoSegmento({posicion.x, posicion.y}, {punto.x, punto.y}, GetPoligonoBicho(ventana))
                   : nullptr;
    return true;
}

bool Cable::EnganchaBicho(Bicho* poste, Vector3D& punto, PoligonoMapa*& poligono, const Vector3D& referencia) const
{
    if (poste == nullptr || nodos.size() < 2) return false;
    const Vector3D& posicion = GetPosicionBicho(poste);
    if (!GetServiciosCable().GetPosicionFijaPoste(poste, punto)) {
        const NodoCable& primero = nodos.front();
        const NodoCable& ultimo = nodos.back();
        const float dx = ultimo.x - primero.x;
        const float dy = ultimo.y - primero.y;
        float t[2] = {-1.0f, -1.0f};
        IntersectaSegmentoCirculo(primero.x, primero.y, dx, dy, posicion.x, posicion.y, RADIO2_ENGANCHE_POSTE, t[0],
                                  t[1]);
        bool hay = false;
        float mejor = 0.0f;
        for (float u : t) {
            if (!(u >= 0.0f && u <= 1.0f)) continue;
            const Vector3D c{primero.x + u * dx, primero.y + u * dy, posicion.z};
            const float d = Cuad(c.x - referencia.x) + Cuad(c.y - referencia.y);
            // On a tie the second crossing is taken.
            if (!hay || d <= mejor) {
                punto = c;
                mejor = d;
                hay = true;
            }
        }
        if (!hay) return false;
    }
    GeometriaEscenario* g = GetMallaMapa().GetGeometriaEscenario(GetEscenarioBicho(poste));
    poligono = g != nullptr
                   ? g->GetPoligonoSegmento({posicion.x, posicion.y}, {punto.x, punto.y}, GetPoligonoBicho(poste))
                   : nullptr;
    if (poligono == nullptr) return false;
    const uint32_t flags = GetMallaMapa().GetFlags(poligono);
    if ((flags & POLIGONO_TRANSITABLE) == 0 || (flags & POLIGONO_ALAMBRADA) != 0) return false;
    GetAltura(punto, true);
    return true;
}

bool Cable::OrdenaExtremos(Bicho* const& a, Bicho* const& b)
{
    if (a == nullptr || b == nullptr) return false;
    ServiciosCable& s = GetServiciosCable();
    const Cable* ca = s.GetCableDe(a);
    const Cable* cb = s.GetCableDe(b);
    if (ca == nullptr || cb == nullptr || ca->nodos.empty() || cb->nodos.empty()) return false;
    const NodoCable& inicioA = ca->nodos.front();
    const NodoCable& finB = cb->nodos.back();
    const Vector3D& pa = GetPosicionBicho(a);
    const Vector3D& pb = GetPosicionBicho(b);
    const float da = Cuad(pa.x - inicioA.x) + Cuad(pa.y - inicioA.y);
    const float db = Cuad(pb.x - finB.x) + Cuad(pb.y - finB.y);
    return db > da;
}

int32_t Cable::GetTramo(const Vector3D& punto) const
{
    if (nodos.empty()) {
        return 0;
    }
    const float b = Cuad(punto.x - nodos[0].x) + Cuad(punto.y - nodos[0].y);
    for (int32_t k = 0; k < numNodos; ++k) {
        if (!(nodos[static_cast<size_t>(k)].distancia < b)) {
            return k > 0 ? k - 1 : 0;
        }
    }
    return numNodos - 2;
}

int32_t Cable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Libera();
        Reinicia();
    }
    const auto falla = [this] {
        Reinicia();
        return 1;
    };
    uint8_t conf = configurado;
    if (GrabaCargaValor(direccion, &conf, flujo) != 0) return falla();
    if (direccion == CARGA) configurado = conf != 0 ? 1 : 0;
    if (!configurado) return 0;
    uint8_t relleno[3] = {};
    if (GrabaCargaNombre(direccion, token, flujo) != 0 || GrabaCargaValor(direccion, &electrificable, flujo) != 0 ||
        GrabaCargaValor(direccion, &electrificado, flujo) != 0 ||
        GrabaCargaValor(direccion, &inicioUnidoPorPrimero, flujo) != 0 ||
        GrabaCargaValor(direccion, &finUnidoPorPrimero, flujo) != 0 ||
        GrabaCargaValor(direccion, &escenario, flujo) != 0 ||
        GrabaCargaValor(direccion, &pintadoDinamico, flujo) != 0 ||
        GrabaCargaBytes(flujo, direccion, relleno, sizeof relleno) != 0 ||
        GrabaCargaValor(direccion, &numNodos, flujo) != 0 || GrabaCargaValor(direccion, &longitudRecta, flujo) != 0 ||
        GrabaCargaValor(direccion, &flecha, flujo) != 0 || GrabaCargaValor(direccion, &elasticidad, flujo) != 0) {
        return falla();
    }
    uint32_t presentes = nodos.empty() ? 0 : 1;
    if (GrabaCargaValor(direccion, &presentes, flujo) != 0) return falla();
    if (direccion == CARGA) {
        if (presentes != 0) {
            // Only a chain of two nodes or more is ever saved; the count must fit in what is left.
            if (numNodos < 2 || uint64_t(numNodos) * BYTES_MINIMOS_NODO > flujo->GetRestantes()) return falla();
            nodos.resize(static_cast<size_t>(numNodos));
        } else if (numNodos != 0) {
            return falla();
        }
    }
    for (NodoCable& n : nodos) {
        if (GrabaCargaPoligono(direccion, &n.poligono, flujo) != 0 || GrabaCargaValor(direccion, &n.x, flujo) != 0 ||
            GrabaCargaValor(direccion, &n.y, flujo) != 0 || GrabaCargaValor(direccion, &n.z, flujo) != 0 ||
            GrabaCargaValor(direccion, &n.altura, flujo) != 0 || GrabaCargaValor(direccion, &n.longitud, flujo) != 0 ||
            GrabaCargaValor(direccion, &n.distancia, flujo) != 0) {
            return falla();
        }
    }
    bool sembrado = generador.IsSembrado();
    if (GrabaCargaValor(direccion, &sembrado, flujo) != 0) return falla();
    if (sembrado) {
        // The generator keeps one word of state; the second saved word is written as 0 and ignored.
        uint32_t palabras[2] = {generador.GetEstado(), 0};
        if (GrabaCargaValor(direccion, &palabras[0], flujo) != 0 ||
            GrabaCargaValor(direccion, &palabras[1], flujo) != 0)
            return falla();
        if (direccion == CARGA) generador.Restaura(palabras[0]);
    }
    if (direccion == GRABA) {
        std::vector<Bicho*> lista = GetBichos();
        // Drop the references to bichos that are gone before counting.
        bichos.erase(
            std::remove_if(bichos.begin(), bichos.end(), [](const auto& e) { return BichoDeEnlace(*e) == nullptr; }),
            bichos.end());
        auto cuenta = static_cast<int32_t>(lista.size());
        if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return falla();
        char n[TAM_NOMBRE_CABLE] = {};
        auto graba = [&](const char* texto) {
            CopiaNombre(n, texto);
            return GrabaCargaCadena(GRABA, n, TAM_NOMBRE_CABLE, flujo);
        };
        for (Bicho* b : lista) {
            if (graba(NombreBicho(b)) != 0) return falla();
        }
        if (graba(cableInicio != nullptr ? cableInicio->token : "") != 0 ||
            graba(cableFin != nullptr ? cableFin->token : "") != 0 || graba(NombreBicho(ventanaInicio)) != 0 ||
            graba(NombreBicho(ventanaFinal)) != 0 || graba(NombreBicho(posteInicio)) != 0 ||
            graba(NombreBicho(posteFin)) != 0) {
            return falla();
        }
        return 0;
    }
    int32_t cuenta = 0;
    if (GrabaCargaValor(CARGA, &cuenta, flujo) != 0) return falla();
    if (cuenta < 0 || (uint64_t(cuenta) + NUM_ENLACES) * BYTES_MINIMOS_NOMBRE > flujo->GetRestantes()) return falla();
    nombres.assign(static_cast<size_t>(cuenta) + NUM_ENLACES, {});
    for (auto& nombre : nombres) {
        if (GrabaCargaCadena(CARGA, nombre.data(), TAM_NOMBRE_CABLE, flujo) != 0) return falla();
        nombre[TAM_NOMBRE_CABLE - 1] = '\0';
    }
    numBichosGrabados = cuenta;
    return 0;
}
