#include "Juego/Mapa/CableDinamico.h"

#include <algorithm>
#include <cmath>

#include <new>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteClima.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mapa/Linea.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "data/GrabaCarga.h"

namespace {

ServiciosCableDinamico s_sinServicios;
ServiciosCableDinamico* s_servicios = &s_sinServicios;

Escenario* EscenarioDe(int32_t escenario)
{
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    return escenarios != nullptr ? escenarios->GetEscenario(escenario) : nullptr;
}

// The line styles of the pieces (see `GEParteClima`): a rope copies its colour, or blends it
// half when its polygon asks for it; a shadow darkens the floor by day and half-blends by night.
constexpr uint32_t ESTILO_COPIA = 1;
constexpr uint32_t ESTILO_RESTA = 2;
constexpr uint32_t ESTILO_MEDIO = 3;

uint32_t EstiloPieza(bool sombra, uint32_t palabra, bool noche)
{
    if (sombra) return noche ? ESTILO_MEDIO : ESTILO_RESTA;
    return (palabra & 1u) != 0 ? ESTILO_MEDIO : ESTILO_COPIA;
}

// 32-bit binary angle of a direction in the plane.
int32_t AnguloBinario(float dx, float dy)
{
    const double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    return static_cast<int32_t>(static_cast<int64_t>(a * 2147483648.0 * 0.31830987732601135));
}

}  // namespace

// ---- The rope ---------------------------------------------------------------------------------

CuerdaCable::~CuerdaCable() { Libera(); }

void CuerdaCable::Libera()
{
    BorraPiezas();
    camino.clear();
    caminoSombra.clear();
    numPiezas = numPiezasSombra = 0;
    configurado = 0;
}

CapasVista* CuerdaCable::GetCapas() const
{
    Escenario* e = EscenarioDe(escenario);
    return e != nullptr && e->vista ? e->vista->GetCapas() : nullptr;
}

void CuerdaCable::BorraPiezas()
{
    if (CapasVista* capas = GetCapas()) {
        for (GEObjetoGrafico* o : piezas) capas->BorraObjeto(o);
        for (GEObjetoGrafico* o : piezasSombra) capas->BorraObjeto(o);
    }
    piezas.clear();
    piezasSombra.clear();
}

int32_t CuerdaCable::Crea(PoligonoMapa* poligono, const Vector3D& a, const Vector3D& b, int32_t nuevoEscenario,
                          uint8_t r, uint8_t v, uint8_t az, bool sombra)
{
    if (configurado) {
        camino.clear();
        caminoSombra.clear();
        BorraPiezas();
    }
    numPiezas = numPiezasSombra = 0;
    rojo = r;
    verde = v;
    azul = az;
    escenario = nuevoEscenario;
    extremoA = a;
    extremoB = b;
    poligonoA = poligono;
    conSombra = sombra ? 1 : 0;
    PonSombra();
    Construye();
    configurado = 1;
    return 0;
}

int32_t CuerdaCable::SetExtremos(PoligonoMapa* poligono, const Vector3D& a, const Vector3D& b)
{
    BorraPiezas();
    Crea(poligono, a, b, escenario, rojo, verde, azul, conSombra != 0);
    camino.clear();
    caminoSombra.clear();
    return 0;
}

void CuerdaCable::PonSombra()
{
    sombraValida = 0;
    poligonoSombra = nullptr;
    if (!conSombra || GetCapas() == nullptr || poligonoA == nullptr || poligonoA->geometria == nullptr) return;
    PoligonoMapa* bajoB = poligonoA->geometria->GetPoligonoBajoPunto(extremoB.x, extremoB.y, extremoB.z);
    if (bajoB == nullptr) return;
    sombraA = {extremoA.x, extremoA.y, poligonoA->GetAlturaEn(extremoA.x, extremoA.y)};
    sombraB = {extremoB.x, extremoB.y, bajoB->GetAlturaEn(extremoB.x, extremoB.y)};
    poligonoSombra = poligonoA;
    sombraValida = 1;
}

void CuerdaCable::Construye()
{
    TrazaCamino(extremoA, extremoB, poligonoA, camino);
    caminoSombra.clear();
    if (sombraValida) TrazaCamino(sombraA, sombraB, poligonoSombra, caminoSombra);
    CreaPiezas(camino, false, piezas);
    numPiezas = static_cast<uint32_t>(piezas.size());
    CreaPiezas(caminoSombra, true, piezasSombra);
    numPiezasSombra = static_cast<uint32_t>(piezasSombra.size());
}

void CuerdaCable::TrazaCamino(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa* inicio,
                              std::vector<PuntoCuerda>& destino)
{
    destino.clear();
    destino.push_back({desde, inicio});
    const Vector3D d{hasta.x - desde.x, hasta.y - desde.y, hasta.z - desde.z};
    const float largo = std::sqrt(d.x * d.x + d.y * d.y);
    RecorridoSegmento r;
    if (inicio != nullptr && r.Empieza(desde, hasta, inicio) == 0) {
        float gPrevio = 0.0f;
        while (r.Siguiente()) {
            const float g = r.t;
            if ((g - gPrevio) * largo > TRAMO_MINIMO_CUERDA) {
                const Vector3D& previo = destino.back().punto;
                const float f = g - gPrevio;
                destino.push_back({{previo.x + f * d.x, previo.y + f * d.y, previo.z + f * d.z}, r.poligonoActual});
                gPrevio = g;
            }
        }
    }
    destino.push_back({hasta, nullptr});
}

void CuerdaCable::CreaPiezas(const std::vector<PuntoCuerda>& puntos, bool sombra,
                             std::vector<GEObjetoGrafico*>& destino)
{
    destino.clear();
    CapasVista* capas = GetCapas();
    Escenario* e = EscenarioDe(escenario);
    if (capas == nullptr || e == nullptr || puntos.size() < 2) return;
    const bool noche = e->modoLuz == Escenario::LUZ_NOCHE;
    for (size_t i = 0; i + 1 < puntos.size(); ++i) {
        const uint32_t flags = puntos[i].poligono != nullptr ? puntos[i].poligono->flags : 0u;
        const uint32_t palabra = ((flags >> 23) << 8) | ((flags & POLIGONO_SOMBRA) != 0 ? 1u : 0u);
        Vector3D p = puntos[i].punto;
        Vector3D q = puntos[i + 1].punto;
        if (q.z < p.z) std::swap(p, q);
        GEObjetoGrafico* o = capas->CreaObjetoEnCapa(sombra ? CAPA_SOMBRA_CUERDA : CAPA_PIEZAS_CUERDA);
        if (o == nullptr) continue;
        auto parte = std::unique_ptr<GEParteClima>(new (std::nothrow) GEParteClima);
        const float desde[3] = {p.x, p.y, p.z};
        const float hasta[3] = {q.x, q.y, q.z};
        const uint8_t* color = sombra ? e->colorSombra : nullptr;
        if (!parte || o->SetNumPartes(1) != 0 ||
            parte->Crea(desde, hasta, true, color ? color[0] : rojo, color ? color[1] : verde, color ? color[2] : azul,
                        EstiloPieza(sombra, palabra, noche), sombra) != 0 ||
            o->SetParte(parte.get(), 0) != 0) {
            capas->BorraObjeto(o);
            continue;
        }
        parte.release();
        o->posicionReferencia[0] = o->posicionDibujo[0] = p.x;
        o->posicionReferencia[1] = o->posicionDibujo[1] = p.y;
        o->posicionReferencia[2] = o->posicionDibujo[2] = p.z;
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        o->angulo = AnguloBinario(dx, dy);
        o->palabra = palabra;
        const float largo = std::sqrt(dx * dx + dy * dy);
        GEReferenciaOrden& ref = o->GetReferencia();
        if (ref.SetPlano(4, nullptr) == 0) {
            Punto2D* v = ref.GetVertices();
            v[0] = {largo, -3.0f};
            v[1] = {largo, 3.0f};
            v[2] = {0.0f, 3.0f};
            v[3] = {0.0f, -3.0f};
            ref.SetAltura(q.z - p.z + 3.0f);
        }
        o->flags &= ~GEObjetoGrafico::OCULTO;
        destino.push_back(o);
    }
}

int32_t CuerdaCable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Libera();
    const auto falla = [this] {
        Libera();
        return 1;
    };
    uint8_t conf = configurado;
    if (GrabaCargaValor(direccion, &conf, flujo) != 0) return falla();
    if (conf == 0) return 0;
    uint8_t relleno[3] = {};
    uint8_t relleno2[3] = {};
    auto vector = [&](Vector3D& v) {
        return GrabaCargaValor(direccion, &v.x, flujo) != 0 || GrabaCargaValor(direccion, &v.y, flujo) != 0 ||
               GrabaCargaValor(direccion, &v.z, flujo) != 0;
    };
    if (GrabaCargaValor(direccion, &conf, flujo) != 0 || GrabaCargaBytes(flujo, direccion, relleno, 3) != 0 ||
        vector(extremoA) || vector(extremoB) || vector(sombraA) || vector(sombraB) ||
        GrabaCargaValor(direccion, &conSombra, flujo) != 0 || GrabaCargaValor(direccion, &sombraValida, flujo) != 0 ||
        GrabaCargaValor(direccion, &rojo, flujo) != 0 || GrabaCargaValor(direccion, &verde, flujo) != 0 ||
        GrabaCargaValor(direccion, &azul, flujo) != 0 || GrabaCargaBytes(flujo, direccion, relleno2, 3) != 0 ||
        GrabaCargaValor(direccion, &escenario, flujo) != 0 || GrabaCargaValor(direccion, &numPiezas, flujo) != 0 ||
        GrabaCargaValor(direccion, &numPiezasSombra, flujo) != 0 ||
        GrabaCargaPunteroPoligono(direccion, &poligonoA, flujo) != 0 ||
        GrabaCargaPunteroPoligono(direccion, &poligonoSombra, flujo) != 0) {
        return falla();
    }
    if (direccion == CARGA) {
        // The pieces are made again from the paths traced anew; the working lists go afterwards.
        conSombra = conSombra != 0 ? 1 : 0;
        sombraValida = sombraValida != 0 && poligonoSombra != nullptr ? 1 : 0;
        Construye();
        camino.clear();
        caminoSombra.clear();
        configurado = 1;
    }
    return 0;
}

// ---- The run-time cable -----------------------------------------------------------------------

void PonServiciosCableDinamico(ServiciosCableDinamico* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

ServiciosCableDinamico& GetServiciosCableDinamico() { return *s_servicios; }

int32_t CableDinamico::Inicializa(uint32_t nuevaClave)
{
    Libera();
    activo = 0;
    extremoA = extremoB = {};
    escenario = -1;
    modo = 0;
    oyente = nullptr;
    mostrado = 1;
    clave = nuevaClave;
    configurado = 1;
    return 0;
}

CableDinamico::~CableDinamico() { BorraCuerda(); }

void CableDinamico::Libera()
{
    if (configurado) {
        BorraCuerda();
        configurado = 0;
    }
}

PoligonoMapa* CableDinamico::PoligonoBajoA() const
{
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
    return g != nullptr ? g->GetPoligonoBajoPunto(extremoA.x, extremoA.y, extremoA.z) : nullptr;
}

bool CableDinamico::GetExtremos(float a[3], float b[3]) const
{
    if (!configurado) return false;
    a[0] = extremoA.x, a[1] = extremoA.y, a[2] = extremoA.z;
    b[0] = extremoB.x, b[1] = extremoB.y, b[2] = extremoB.z;
    return true;
}

void CableDinamico::SetExtremos(const Vector3D& a, const Vector3D& b, int32_t nuevoEscenario)
{
    extremoA = a;
    extremoB = b;
    escenario = nuevoEscenario;
    if (cuerda && modo == 1) {
        cuerda->SetExtremos(PoligonoBajoA(), extremoA, extremoB);
    }
}

void CableDinamico::SetModo(int32_t nuevoModo)
{
    if (nuevoModo == modo && cuerda) return;
    BorraCuerda();
    modo = nuevoModo;
    if (modo == 1) {
        cuerda.reset(new (std::nothrow) CuerdaCable);
        if (cuerda)
            cuerda->Crea(PoligonoBajoA(), extremoA, extremoB, escenario, GRIS_CUERDA, GRIS_CUERDA, GRIS_CUERDA, true);
    }
}

void CableDinamico::Activa(bool encender)
{
    if (encender && !activo) {
        if (modo == 1) {
            BorraCuerda();
            SetModo(modo);
            SetExtremos(extremoA, extremoB, escenario);
        }
        activo = 1;
    } else if (!encender && activo) {
        if (modo == 1) BorraCuerda();
        activo = 0;
    }
}

int32_t CableDinamico::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t presente = cuerda ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (direccion == CARGA) {
        BorraCuerda();
        if (presente == 0) return 0;
        cuerda.reset(new (std::nothrow) CuerdaCable);
        if (!cuerda) return 1;
    } else if (presente == 0) {
        return 0;
    }
    if (cuerda->Serializa(direccion, flujo) != 0) {
        BorraCuerda();
        return 1;
    }
    return 0;
}

int32_t CableDinamico::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t relleno = 0;
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0 || GrabaCargaValor(direccion, &mostrado, flujo) != 0 ||
        GrabaCargaValor(direccion, &activo, flujo) != 0 || GrabaCargaValor(direccion, &relleno, flujo) != 0 ||
        GrabaCargaValor(direccion, &extremoA.x, flujo) != 0 || GrabaCargaValor(direccion, &extremoA.y, flujo) != 0 ||
        GrabaCargaValor(direccion, &extremoA.z, flujo) != 0 || GrabaCargaValor(direccion, &extremoB.x, flujo) != 0 ||
        GrabaCargaValor(direccion, &extremoB.y, flujo) != 0 || GrabaCargaValor(direccion, &extremoB.z, flujo) != 0 ||
        GrabaCargaValor(direccion, &escenario, flujo) != 0 || GrabaCargaValor(direccion, &modo, flujo) != 0 ||
        GrabaCargaValor(direccion, &clave, flujo) != 0 || GrabaCargaBicho(direccion, &propietario, flujo) != 0) {
        return 1;
    }
    if (direccion == CARGA) {
        configurado = configurado != 0 ? 1 : 0;
        activo = activo != 0 ? 1 : 0;
        oyente = nullptr;
    }
    return Serializa(direccion, flujo);
}

bool CableDinamico::CompruebaCruce()
{
    if (!activo) {
        return false;
    }
    const float dx = extremoB.x - extremoA.x;
    const float dy = extremoB.y - extremoA.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    if (largo <= 0.0f) {
        return false;
    }
    const float ux = dx / largo;
    const float uy = dy / largo;
    const Vector3D n{-uy * ANCHO_CRUCE_CABLE, ux * ANCHO_CRUCE_CABLE, 0.0f};
    auto mas = [](const Vector3D& p, const Vector3D& v) { return Vector3D{p.x + v.x, p.y + v.y, p.z}; };
    auto menos = [](const Vector3D& p, const Vector3D& v) { return Vector3D{p.x - v.x, p.y - v.y, p.z}; };

    ServiciosCableDinamico& s = GetServiciosCableDinamico();
    s.AvanzaMarcaVisita();
    std::vector<Bicho*> recogidos;
    s.RecogeBichosEnSegmento(escenario, mas(extremoA, n), menos(extremoA, n), recogidos);
    s.RecogeBichosEnSegmento(escenario, mas(extremoA, n), mas(extremoB, n), recogidos);
    s.RecogeBichosEnSegmento(escenario, menos(extremoB, n), menos(extremoA, n), recogidos);
    s.RecogeBichosEnSegmento(escenario, menos(extremoB, n), mas(extremoB, n), recogidos);
    // Each bicho once, whatever the world's collection hands back.
    std::vector<Bicho*> unicos;
    for (Bicho* b : recogidos) {
        if (b != nullptr && std::find(unicos.begin(), unicos.end(), b) == unicos.end()) {
            unicos.push_back(b);
        }
    }

    bool cruzado = false;
    for (Bicho* b : unicos) {
        if (GetEstadoFisicoBicho(b) == ESTADO_FISICO_SIN_CRUCE) {
            continue;
        }
        const float px = GetPosicionBicho(b).x - extremoA.x;
        const float py = GetPosicionBicho(b).y - extremoA.y;
        const float proyeccion = px * ux + py * uy;
        if (proyeccion < 0.0f || proyeccion > largo) {
            continue;
        }
        const float lateral = std::fabs(px * -uy + py * ux);
        if (!(lateral < ANCHO_CRUCE_CABLE)) {
            continue;
        }
        const float alturaCable = extremoA.z + (proyeccion / largo) * (extremoB.z - extremoA.z);
        const float alto = GetVolumenColisionBicho(b) != nullptr ? GetVolumenColisionBicho(b)->GetAltura() : 0.0f;
        if (alturaCable >= GetPosicionBicho(b).z && alturaCable <= GetPosicionBicho(b).z + alto + 0.1f) {
            RecibeEventoBicho(b, EVENTO_CRUZA_CABLE, nullptr);
            if (oyente != nullptr) {
                oyente->RecibeEvento(EVENTO_CABLE_CRUZADO, b);
            }
            cruzado = true;
        }
    }
    return cruzado;
}
