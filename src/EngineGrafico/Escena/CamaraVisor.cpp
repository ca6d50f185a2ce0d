#include "EngineGrafico/Escena/CamaraVisor.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "base/ServiciosBase.h"
#include "base/Vectores.h"
#include "data/Configuracion.h"

bool VisorCamara::IsYUVDescomprimido() const { return g_Configuracion != nullptr && g_Configuracion->yuvDescomprimido; }

namespace {

float LimitaZoom(float zoom) { return std::clamp(zoom, CamaraVisor::kZoomMinimo, CamaraVisor::kZoomMaximo); }

}  // namespace

void CamaraVisor::Resetea()
{
    TipoGiro = 0;
    Inicializado = 0;
    X = Y = 0.0f;
    Zoom = 1.0f;
    Ancho = Alto = 0;
    CuentaQuieto = 25;
    Movido = 0;
    Visor = nullptr;
    GiroEnCurso = 0;
    InstanteGiro = 0;
    ModoLimite = SIN_LIMITE;
    AnchoLimite = AltoLimite = 0;
    RectLimite = {0, 0, 0, 0};
    PoligonoLimite = nullptr;
    NumPuntosLimite = 0;
    CuentaReinicio = 2;
}

int32_t CamaraVisor::Inicializa(VisorCamara* visor)
{
    Libera();
    Resetea();
    Visor = visor;
    CajaLimite.reset(new (std::nothrow) LimitesCamara);
    CajaZoomMaximo.reset(new (std::nothrow) LimitesCamara);
    if (!CajaLimite || !CajaZoomMaximo) {
        CajaLimite.reset();
        CajaZoomMaximo.reset();
        return 1;
    }
    Inicializado = 1;
    return 0;
}

void CamaraVisor::Libera()
{
    if (!Inicializado) return;
    if (CajaLimite) CajaLimite->Invalida();
    if (CajaZoomMaximo) CajaZoomMaximo->Invalida();
    CajaLimite.reset();
    CajaZoomMaximo.reset();
    Inicializado = 0;
}

void CamaraVisor::ActualizaTamano()
{
    if (!Visor) return;
    Ancho = Visor->GetAnchoVentana();
    Alto = Visor->GetAltoVentana();
}

void CamaraVisor::SetPosicion(const PosicionCamara& p)
{
    RenderCamara* render = Visor ? Visor->GetRender() : nullptr;
    if (!render) return;
    X = p.x;
    Y = p.y;
    Zoom = p.zoom;
    float x = X;
    float y = Y;
    if (Zoom == 1.0f && Visor->IsPixelEntero()) {
        x = std::trunc(x);
        y = std::trunc(y);
    }
    const float inverso = 1.0f / Zoom;
    render->SetEncuadre(x, y, Zoom, inverso, static_cast<float>(render->GetAnchoRender()) * inverso,
                        static_cast<float>(render->GetAltoRender()) * inverso);
    CuentaQuieto = 0;
    Movido = 1;
    Visor->ReiniciaScroll();
}

void CamaraVisor::ReiniciaEnPosicion(const float punto[2], float zoom)
{
    Reinicia();
    SetPosicion({punto[0], punto[1], zoom});
    if (Visor) Visor->MarcaRedibujo();
    CuentaReinicio = 2;
}

bool CamaraVisor::IsLimitesActivos() const
{
    return Visor && Visor->IsLimitesActivados() && !Visor->IsCamaraLibre() && ModoLimite != SIN_LIMITE;
}

const GETransformacion* CamaraVisor::Transformacion()
{
    RenderCamara* render = Visor ? Visor->GetRender() : nullptr;
    return render ? &render->GetTransformacion() : nullptr;
}

void CamaraVisor::Desplaza(const float delta[2], bool limitar)
{
    EscenarioCamara* e = Visor ? Visor->GetEscenario() : nullptr;
    if (!e) return;
    if (e->GetTipo() != EscenarioCamara::PLANO)
        Desplaza3D(*e, delta, limitar);
    else
        DesplazaPlano(delta);
}

void CamaraVisor::SetZoom(const float centro[2], float zoom)
{
    EscenarioCamara* e = Visor ? Visor->GetEscenario() : nullptr;
    if (!e) return;
    if (!Visor->IsCamaraLibre()) zoom = LimitaZoom(zoom);
    if (e->GetTipo() != EscenarioCamara::PLANO)
        SetZoom3D(*e, centro, zoom);
    else
        SetPosicion(ZoomPlano(centro, zoom));
}

bool CamaraVisor::IsZoomLibre(const float centro[2], float zoom)
{
    EscenarioCamara* e = Visor ? Visor->GetEscenario() : nullptr;
    if (!e) return false;
    if (e->GetTipo() != EscenarioCamara::PLANO) return true;
    if (!IsLimitesActivos()) return true;
    return ZoomPlano(centro, zoom).zoom == zoom;
}

void CamaraVisor::SetPosicionZoom(const float centro[2], float zoom, bool sinLimite)
{
    EscenarioCamara* e = Visor ? Visor->GetEscenario() : nullptr;
    if (!e) return;
    zoom = LimitaZoom(zoom);
    if (e->GetTipo() != EscenarioCamara::PLANO)
        SetPosicionZoom3D(*e, centro, zoom, sinLimite);
    else
        SetPosicionZoomPlano(centro, zoom, sinLimite);
}

void CamaraVisor::Gira(int32_t giro, int32_t inclinacion, const float punto[3], float zoom)
{
    EscenarioCamara* e = Visor ? Visor->GetEscenario() : nullptr;
    if (!e) return;
    zoom = LimitaZoom(zoom);
    if (e->GetTipo() != EscenarioCamara::PLANO)
        Gira3D(*e, giro, inclinacion, punto, zoom);
    else
        GiraPlano(giro, inclinacion, punto, zoom);
}

void CamaraVisor::AlineaColumnaPar()
{
    if (Zoom != 1.0f || !Visor) return;
    EscenarioCamara* e = Visor->GetEscenario();
    if (!e || !Visor->IsYUVDescomprimido() || e->GetTipo() != EscenarioCamara::PLANO) return;
    RenderCamara* render = Visor->GetRender();
    if (render && CuentaQuieto >= 25) {
        const float origenX = render->GetOrigenX();
        if (std::fabs(origenX) < 1.0e9f && static_cast<int64_t>(origenX) % 2 != 0) render->SetOrigenX(origenX - 1.0f);
    }
    ++CuentaQuieto;
}

void CamaraVisor::Reinicia()
{
    ModoLimite = SIN_LIMITE;
    AnchoLimite = AltoLimite = 0;
    PoligonoLimite = nullptr;
    NumPuntosLimite = 0;
    RectLimite = {0, 0, 0, 0};
    EscenarioCamara* e = Visor ? Visor->GetEscenario() : nullptr;
    if (e && e->TieneEscena3D()) {
        const Punto2D* puntos = nullptr;
        uint32_t n = 0;
        RenderCamara* render = Visor->GetRender();
        const GETransformacion* t = Transformacion();
        if (e->GetPoligonoVista(Visor->GetVistaCamara(), &puntos, &n) && puntos) {
            PoligonoLimite = puntos;
            NumPuntosLimite = n;
            ModoLimite = LIMITE_POLIGONO;
        } else if (e->GetTipo() == EscenarioCamara::PLANO) {
            ModoLimite = LIMITE_RECT;
            if (render) {
                const GERect r = render->GetRectFondo();
                AnchoLimite = r.ancho;
                AltoLimite = r.alto;
            }
        } else if (e->GetTipo() == EscenarioCamara::TRES_D) {
            float pivote[3];
            if (t && CajaZoomMaximo && CajaZoomMaximo->Definida && e->GetPosGiro(pivote)) {
                float proyectado[2];
                t->Proyecta(proyectado, pivote);
                CajaZoomMaximo->ColocaRect(proyectado);
            }
            if (t && CajaLimite && CajaLimite->Definida) {
                CajaLimite->ProyectaCaja(*t);
                RectLimite = CajaLimite->Rect;
            }
            ModoLimite = LIMITE_CAJAS;
        }
    }
    if (CuentaReinicio > 0) --CuentaReinicio;
}

void CamaraVisor::CalculaLimites(int32_t indice)
{
    if (indice < 0 || !CajaLimite || !Visor) return;
    Movido = 0;
    EscenarioCamara* e = Visor->GetEscenarioMundo(indice);
    if (!e || e->GetTipo() != EscenarioCamara::TRES_D) return;
    float esquinas[8][3];
    float limites[6];
    if (e->GetCaja(0, esquinas)) {
        CajaLimite->SetCaja(esquinas, 1);
    } else if (e->GetLimitesGeometria(limites)) {
        EscenarioCamara* actual = Visor->GetEscenario();
        const bool polilinea = actual && actual->GetFormaPivote().forma == FormaPivoteCamara::POLILINEA;
        CajaLimite->CajaDesdeGeometria(limites, e->UsaEstandar() || polilinea ? 1 : 2);
    } else {
        CajaLimite->Invalida();
    }
    if (!CajaZoomMaximo) return;
    if (e->GetCaja(1, esquinas)) {
        CajaZoomMaximo->SetCaja(esquinas, 1);
    } else if (!CajaLimite->Definida || CajaZoomMaximo->SetCaja(CajaLimite->Esquinas, 3) != 0) {
        CajaZoomMaximo->Invalida();
        return;
    }
    // The turning rectangle needs the pivot; without one it stays not computed.
    float pivote[3];
    if (CajaZoomMaximo->Definida && e->GetPosGiro(pivote)) CajaZoomMaximo->CalculaRectGiro(pivote);
}

void CamaraVisor::CambiaAngulos(int32_t giro, int32_t inclinacion)
{
    // The frames go on while the new angles settle: no waiting here.
    if (Visor->CambiaAngulos(giro, inclinacion)) {
        GiroEnCurso = 1;
        InstanteGiro = Reloj ? Reloj() : 0;
    }
}

int64_t CamaraVisor::RelojPorDefecto()
{
    int64_t frecuencia = 0, cuenta = 0;
    if (!GetFrecuenciaContador(frecuencia) || frecuencia <= 0 || !GetContador(cuenta)) return 0;
    return cuenta / frecuencia * 1000 + (cuenta % frecuencia) * 1000 / frecuencia;
}

CamaraVisor::FuncionReloj CamaraVisor::Reloj = &CamaraVisor::RelojPorDefecto;

bool CamaraVisor::ActualizaGiro()
{
    if (!GiroEnCurso) return false;
    const int64_t ahora = Reloj ? Reloj() : InstanteGiro + kEsperaGiro;
    // A clock that went back (or was replaced) does not hold the turn forever.
    if (ahora - InstanteGiro >= kEsperaGiro || ahora < InstanteGiro) {
        GiroEnCurso = 0;
        if (Visor) Visor->MarcaRedibujo();
        return false;
    }
    return true;
}
