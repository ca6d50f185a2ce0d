// The camera's screen-to-world conversion, its saved form and its debugging overlay.
#include <algorithm>
#include <cmath>

#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "base/Vectores.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t kMaxPolilinea = 256;

// The polyline's nearest point to `q` in projection space, un-projected at the segment's height.
bool DesproyectaEnPolilinea(const FormaPivoteCamara& f, const GETransformacion& t, const float q[2], float salida[3])
{
    float puntos[kMaxPolilinea][2];
    const int32_t n = f.puntos ? std::min(f.numPuntos, kMaxPolilinea) : 0;
    for (int32_t i = 0; i < n; ++i) t.Proyecta(puntos[i], f.puntos[i]);
    float cercano[2];
    const int32_t s = PuntoMasCercanoEnPolilinea(q, puntos, n, cercano);
    if (s < 0) return false;
    const float za = f.puntos[s][2];
    const float zb = f.puntos[s + 1 < n ? s + 1 : s][2];
    t.Desproyecta(salida, cercano, za == zb ? za : (za + zb) * 0.5f);
    return true;
}

}  // namespace

void CamaraVisor::DesproyectaPunto(float punto[3], const GETransformacion& t, float escala,
                                   const EscenarioCamara* escenario, const float pantalla[2], int32_t opciones,
                                   SueloCamara* geometrias, const void** poligono)
{
    float origen[2] = {0.0f, 0.0f};
    float escalaMapeo = escala;
    if (Visor) Visor->GetMapeoPantalla(origen, &escalaMapeo);
    const float q[2] = {origen[0] + pantalla[0] * escala, origen[1] + pantalla[1] * escala};
    if (poligono) *poligono = nullptr;
    const bool forzarSuelo = (opciones & 2) != 0;
    const bool tresD = escenario && escenario->GetTipo() == EscenarioCamara::TRES_D;
    if (tresD && !forzarSuelo) {
        const FormaPivoteCamara f = escenario->GetFormaPivote();
        float pivote[3];
        if (f.forma == FormaPivoteCamara::TIENDE_A_POSGIRO) {
            if (escenario->GetPosGiro(pivote)) t.Desproyecta(punto, q, pivote[2]);
            return;
        }
        if (f.forma == FormaPivoteCamara::POLILINEA) {
            DesproyectaEnPolilinea(f, t, q, punto);
            return;
        }
    }
    if (escenario && escenario->GetTipo() != EscenarioCamara::PLANO && !tresD) return;
    if (tresD) {
        const int32_t forma = escenario->GetFormaPivote().forma;
        if (forma == FormaPivoteCamara::LIMITE_CIRCULAR || forma > FormaPivoteCamara::POLILINEA) return;
    }
    punto[0] = punto[1] = punto[2] = 0.0f;
    if (!(std::fabs(t.m5) > 0.00001f)) return;
    SueloCamara* suelo = tresD || !geometrias ? (Visor ? Visor->GetSueloMundo() : nullptr) : geometrias;
    if (!suelo) return;
    const void* encontrado = nullptr;
    if (suelo->BuscaPosicionValida(q, t, punto, &encontrado) && (opciones & 1) && encontrado && poligono)
        *poligono = encontrado;
}

void CamaraVisor::GetPuntoCentral(float punto[3], int32_t opciones, SueloCamara* geometrias, const void** poligono)
{
    RenderCamara* render = Visor ? Visor->GetRender() : nullptr;
    if (!render) return;
    float origen[2];
    float escala = 1.0f;
    Visor->GetMapeoPantalla(origen, &escala);
    const float centro[2] = {static_cast<float>(Ancho / 2), static_cast<float>(Alto / 2)};
    DesproyectaPunto(punto, render->GetTransformacion(), escala, Visor->GetEscenario(), centro, opciones, geometrias,
                     poligono);
}

namespace {

int32_t GrabaCargaCaja(int32_t guardando, FlujoGrabaCarga* flujo, std::unique_ptr<LimitesCamara>& caja)
{
    int32_t presente = caja ? 1 : 0;
    if (GrabaCargaValor(guardando, &presente, flujo)) return 1;
    if (!guardando) {
        caja.reset();
        if (presente != 0) caja = std::make_unique<LimitesCamara>();
    }
    return caja ? caja->GrabaCarga(guardando, flujo) : 0;
}

}  // namespace

int32_t CamaraVisor::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo, VisorCamara* visor)
{
    if (guardando) {
        uint8_t inicializado = Inicializado;
        if (GrabaCargaValor(1, &inicializado, flujo)) return 1;
        if (!inicializado) return 0;
        uint8_t movido = Movido;
        if (GrabaCargaValor(1, &X, flujo) || GrabaCargaValor(1, &Y, flujo) || GrabaCargaValor(1, &Zoom, flujo) ||
            GrabaCargaValor(1, &Ancho, flujo) || GrabaCargaValor(1, &Alto, flujo) ||
            GrabaCargaValor(1, &CuentaQuieto, flujo) || GrabaCargaValor(1, &movido, flujo))
            return 1;
        return GrabaCargaCaja(1, flujo, CajaLimite) || GrabaCargaCaja(1, flujo, CajaZoomMaximo) ? 1 : 0;
    }
    // Read into a fresh camera and take it only when the whole record was read.
    CamaraVisor leida;
    uint8_t inicializado = 0;
    if (GrabaCargaValor(0, &inicializado, flujo) || inicializado > 1) return 1;
    if (inicializado) {
        if (GrabaCargaValor(0, &leida.X, flujo) || GrabaCargaValor(0, &leida.Y, flujo) ||
            GrabaCargaValor(0, &leida.Zoom, flujo) || GrabaCargaValor(0, &leida.Ancho, flujo) ||
            GrabaCargaValor(0, &leida.Alto, flujo) || GrabaCargaValor(0, &leida.CuentaQuieto, flujo) ||
            GrabaCargaValor(0, &leida.Movido, flujo) || GrabaCargaCaja(0, flujo, leida.CajaLimite) ||
            GrabaCargaCaja(0, flujo, leida.CajaZoomMaximo))
            return 1;
        if (!std::isfinite(leida.X) || !std::isfinite(leida.Y) || !(leida.Zoom > 0.0f) || !std::isfinite(leida.Zoom))
            return 1;
    }
    Libera();
    Resetea();
    X = leida.X;
    Y = leida.Y;
    Zoom = leida.Zoom;
    Ancho = leida.Ancho;
    Alto = leida.Alto;
    CuentaQuieto = leida.CuentaQuieto;
    Movido = leida.Movido;
    CajaLimite = std::move(leida.CajaLimite);
    CajaZoomMaximo = std::move(leida.CajaZoomMaximo);
    Inicializado = inicializado;
    Visor = visor;
    return 0;
}

namespace {

struct Mapeo {
    float origen[2] = {0.0f, 0.0f};
    float escala = 1.0f;
    void APantalla(const float p[2], int32_t s[2]) const
    {
        const float k = escala != 0.0f ? 1.0f / escala : 1.0f;
        s[0] = SueloPantalla((p[0] - origen[0]) * k);
        s[1] = SueloPantalla((p[1] - origen[1]) * k);
    }
};

void Cruz(GELienzo& lienzo, const int32_t p[2], uint32_t color)
{
    lienzo.PintaLinea(p[0] - 5, p[1] - 5, p[0] + 5, p[1] + 5, color, 1);
    lienzo.PintaLinea(p[0] - 5, p[1] + 5, p[0] + 5, p[1] - 5, color, 1);
}

}  // namespace

void CamaraVisor::PintaDebugCajas(GELienzo& lienzo, const float origen[2], float escala)
{
    const GETransformacion* t = Transformacion();
    EscenarioCamara* e = Visor->GetEscenario();
    if (!t || !e) return;
    Mapeo m{{origen[0], origen[1]}, escala};
    const uint32_t oliva = lienzo.GetColor(128, 128, 0);
    const FormaPivoteCamara f = e->GetFormaPivote();
    const ContextoCaja c = Contexto(*e);
    if (f.forma == FormaPivoteCamara::LIMITE_CIRCULAR && c.tienePivote) {
        int32_t centro[2];
        m.APantalla(c.pivote, centro);
        const float radio = f.valor * Zoom;
        int32_t previo[2] = {centro[0] + SueloPantalla(radio), centro[1]};
        for (float a = 0.15707964f; a < 6.2831855f; a += 0.15707964f) {
            const int32_t punto[2] = {centro[0] + SueloPantalla(std::cos(a) * radio),
                                      centro[1] + SueloPantalla(std::sin(a) * radio)};
            lienzo.PintaLinea(previo[0], previo[1], punto[0], punto[1], oliva, 1);
            previo[0] = punto[0];
            previo[1] = punto[1];
        }
    } else if (f.forma == FormaPivoteCamara::POLILINEA && f.puntos) {
        int32_t previo[2] = {0, 0};
        for (int32_t i = 0; i < f.numPuntos; ++i) {
            float p[2];
            int32_t s[2];
            t->Proyecta(p, f.puntos[i]);
            m.APantalla(p, s);
            if (i > 0) lienzo.PintaLinea(previo[0], previo[1], s[0], s[1], oliva, 1);
            Cruz(lienzo, s, oliva);
            previo[0] = s[0];
            previo[1] = s[1];
        }
    }
    if (CajaLimite)
        CajaLimite->PintaDebug(lienzo, *t, origen, escala, lienzo.GetColor(255, 0, 0), lienzo.GetColor(128, 0, 0), 0);
    if (CajaZoomMaximo)
        CajaZoomMaximo->PintaDebug(lienzo, *t, origen, escala, lienzo.GetColor(0, 255, 0), lienzo.GetColor(0, 128, 0),
                                   12);
}

void CamaraVisor::PintaDebug(GELienzo& lienzo)
{
    if (!Visor) return;
    Mapeo m;
    Visor->GetMapeoPantalla(m.origen, &m.escala);
    const uint32_t rojo = lienzo.GetColor(255, 0, 0);
    if (ModoLimite == LIMITE_RECT) {
        const float a[2] = {-1.0f, -1.0f};
        const float b[2] = {static_cast<float>(AnchoLimite + 1), static_cast<float>(AltoLimite + 1)};
        int32_t sa[2], sb[2];
        m.APantalla(a, sa);
        m.APantalla(b, sb);
        lienzo.PintaMarco(GERect{sa[0], sa[1], sb[0] - sa[0], sb[1] - sa[1]}, rojo, 1);
    } else if (ModoLimite == LIMITE_POLIGONO && PoligonoLimite) {
        for (uint32_t i = 0; i < NumPuntosLimite; ++i) {
            const Punto2D& p = PoligonoLimite[i];
            const Punto2D& q = PoligonoLimite[(i + 1) % NumPuntosLimite];
            const float pa[2] = {p.x, p.y};
            const float pb[2] = {q.x, q.y};
            int32_t sa[2], sb[2];
            m.APantalla(pa, sa);
            m.APantalla(pb, sb);
            lienzo.PintaLinea(sa[0], sa[1], sb[0], sb[1], rojo, 1);
        }
    } else if (ModoLimite == LIMITE_CAJAS) {
        PintaDebugCajas(lienzo, m.origen, m.escala);
    }
    const int32_t centro[2] = {Ancho / 2, Alto / 2};
    Cruz(lienzo, centro, lienzo.GetColor(255, 0, 255));
}
