// The camera's placing operations on flat scenarios (rectangle and polygon limits) and on 3D
// scenarios (limit boxes and pivot shapes).
#include <algorithm>
#include <cmath>

#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

namespace {

void Proyecta(const GETransformacion* t, const float p[3], float salida[2])
{
    if (t) {
        t->Proyecta(salida, p);
    } else {
        salida[0] = p[0];
        salida[1] = p[1];
    }
}

}  // namespace

void CamaraVisor::DesplazaPlano(const float delta[2])
{
    const PosicionCamara p = GetPosicion();
    if (!IsLimitesActivos()) {
        SetPosicion({p.x + delta[0], p.y + delta[1], p.zoom});
    } else if (ModoLimite == LIMITE_RECT) {
        SetPosicion(DesplazaRect(p, delta, Ancho, Alto, AnchoLimite, AltoLimite));
    } else if (ModoLimite == LIMITE_POLIGONO) {
        SetPosicion(LimitaPoligonoDesplaza(p, delta, Ancho, Alto, PoligonoLimite, NumPuntosLimite));
    } else {
        SetPosicion(p);
    }
}

PosicionCamara CamaraVisor::ZoomPlano(const float centro[2], float zoom)
{
    const PosicionCamara p = GetPosicion();
    if (!IsLimitesActivos()) return CentraConZoom(centro, zoom, Ancho, Alto);
    if (ModoLimite == LIMITE_RECT) return ZoomRect(p, centro, zoom, Ancho, Alto, AnchoLimite, AltoLimite);
    if (ModoLimite == LIMITE_POLIGONO)
        return LimitaPoligonoZoom(p, centro, zoom, Ancho, Alto, PoligonoLimite, NumPuntosLimite);
    return p;
}

void CamaraVisor::SetPosicionZoomPlano(const float centro[2], float zoom, bool sinLimite)
{
    if (sinLimite || !IsLimitesActivos())
        SetPosicion(CentraConZoom(centro, zoom, Ancho, Alto));
    else if (ModoLimite == LIMITE_RECT)
        SetPosicion(CentraRect(centro, zoom, Ancho, Alto, AnchoLimite, AltoLimite));
    else if (ModoLimite == LIMITE_POLIGONO)
        SetPosicion(LimitaPoligonoCentra(centro, zoom, Ancho, Alto, PoligonoLimite, NumPuntosLimite));
    else
        SetPosicion(GetPosicion());
}

void CamaraVisor::GiraPlano(int32_t giro, int32_t inclinacion, const float punto[3], float zoom)
{
    CambiaAngulos(giro, inclinacion);
    float centro[2];
    Proyecta(Transformacion(), punto, centro);
    SetPosicionZoomPlano(centro, zoom, false);
}

ContextoCaja CamaraVisor::Contexto(const EscenarioCamara& e)
{
    ContextoCaja c;
    c.ancho = Ancho;
    c.alto = Alto;
    c.r = RectLimite;
    if (CajaZoomMaximo && CajaZoomMaximo->Definida) c.rectZoomMaximo = CajaZoomMaximo->Rect;
    float pivote[3];
    if (e.TieneEscena3D() && e.GetTipo() == EscenarioCamara::TRES_D && e.GetPosGiro(pivote)) {
        c.tienePivote = true;
        Proyecta(Transformacion(), pivote, c.pivote);
    }
    return c;
}

namespace {

// The polyline of a pivot shape, projected; the count of points (at most `capacidad`).
int32_t ProyectaPolilinea(const FormaPivoteCamara& f, const GETransformacion* t, float (*salida)[2], int32_t capacidad)
{
    const int32_t n = f.puntos ? std::min(f.numPuntos, capacidad) : 0;
    for (int32_t i = 0; i < n; ++i) Proyecta(t, f.puntos[i], salida[i]);
    return n;
}

constexpr int32_t kMaxPolilinea = 256;

}  // namespace

void CamaraVisor::Desplaza3D(const EscenarioCamara& e, const float delta[2], bool limitar)
{
    const PosicionCamara p = GetPosicion();
    if (!limitar || !IsLimitesActivos()) return SetPosicion({p.x + delta[0], p.y + delta[1], p.zoom});
    if (ModoLimite != LIMITE_CAJAS) return SetPosicion(p);
    const FormaPivoteCamara f = e.GetFormaPivote();
    const ContextoCaja c = Contexto(e);
    switch (f.forma) {
    case FormaPivoteCamara::NINGUNA: return SetPosicion(DesplazaCaja(p, delta, c));
    case FormaPivoteCamara::TIENDE_A_POSGIRO: return SetPosicion(f.valor < p.zoom ? DesplazaCaja(p, delta, c) : p);
    case FormaPivoteCamara::LIMITE_CIRCULAR: return SetPosicion(DesplazaCajaCircular(p, delta, c, f.valor));
    case FormaPivoteCamara::POLILINEA: {
        float puntos[kMaxPolilinea][2];
        const int32_t n = ProyectaPolilinea(f, Transformacion(), puntos, kMaxPolilinea);
        return SetPosicion(DesplazaPolilinea(p, delta, c, puntos, n));
    }
    default: return SetPosicion(p);
    }
}

void CamaraVisor::SetZoom3D(const EscenarioCamara& e, const float centro[2], float zoom)
{
    const PosicionCamara p = GetPosicion();
    if (!IsLimitesActivos()) return SetPosicion(CentraConZoom(centro, zoom, Ancho, Alto));
    if (ModoLimite != LIMITE_CAJAS) return SetPosicion(p);
    const FormaPivoteCamara f = e.GetFormaPivote();
    const ContextoCaja c = Contexto(e);
    switch (f.forma) {
    case FormaPivoteCamara::NINGUNA: return SetPosicion(ZoomCaja(p, centro, zoom, c));
    case FormaPivoteCamara::TIENDE_A_POSGIRO: return SetPosicion(ZoomCajaTiende(p, centro, zoom, f.valor, c));
    case FormaPivoteCamara::LIMITE_CIRCULAR: return SetPosicion(ZoomCajaCircular(p, centro, zoom, f.valor, c));
    case FormaPivoteCamara::POLILINEA: return SetPosicion(ZoomPolilinea(p, centro, zoom, c));
    default: return SetPosicion(p);
    }
}

void CamaraVisor::SetPosicionZoom3D(const EscenarioCamara& e, const float centro[2], float zoom, bool sinLimite)
{
    const PosicionCamara p = GetPosicion();
    if (sinLimite || Visor->IsSecundario() || !IsLimitesActivos())
        return SetPosicion(CentraConZoom(centro, zoom, Ancho, Alto));
    if (ModoLimite != LIMITE_CAJAS) return SetPosicion(p);
    const FormaPivoteCamara f = e.GetFormaPivote();
    const ContextoCaja c = Contexto(e);
    switch (f.forma) {
    case FormaPivoteCamara::NINGUNA:
    case FormaPivoteCamara::LIMITE_CIRCULAR: return SetPosicion(CentraCaja(p, centro, zoom, c));
    case FormaPivoteCamara::TIENDE_A_POSGIRO: return SetPosicion(CentraCajaTiende(p, centro, zoom, f.valor, c));
    case FormaPivoteCamara::POLILINEA: {
        float puntos[kMaxPolilinea][2];
        const int32_t n = ProyectaPolilinea(f, Transformacion(), puntos, kMaxPolilinea);
        return SetPosicion(CentraPolilinea(centro, zoom, c, puntos, n));
    }
    default: return SetPosicion(p);
    }
}

void CamaraVisor::Gira3D(const EscenarioCamara& e, int32_t giro, int32_t inclinacion, const float punto[3], float zoom)
{
    const PosicionCamara p = GetPosicion();
    const ContextoCaja antes = Contexto(e);
    CambiaAngulos(giro, inclinacion);
    if (CuentaReinicio > 0) Reinicia();
    const ContextoCaja c = Contexto(e);
    float proyectado[2];
    Proyecta(Transformacion(), punto, proyectado);
    PosicionCamara r = p;
    if (!IsLimitesActivos() || Visor->IsSecundario()) {
        r = CentraConZoom(proyectado, zoom, Ancho, Alto);
    } else if (ModoLimite == LIMITE_CAJAS) {
        if (TipoGiro == 0) TipoGiro = EligeTipoGiro(p, antes);
        const FormaPivoteCamara f = e.GetFormaPivote();
        switch (f.forma) {
        case FormaPivoteCamara::NINGUNA: r = GiraCaja(TipoGiro, p, zoom, c, proyectado); break;
        case FormaPivoteCamara::TIENDE_A_POSGIRO:
            r = GiraCaja(f.valor >= p.zoom ? 1 : TipoGiro, p, zoom, c, proyectado);
            break;
        case FormaPivoteCamara::LIMITE_CIRCULAR: r = GiraCajaCircular(TipoGiro, p, zoom, f.valor, c, proyectado); break;
        case FormaPivoteCamara::POLILINEA: r = CentraConZoom(proyectado, zoom, Ancho, Alto); break;
        default: break;
        }
    }
    SetPosicion(r);
    CuentaReinicio = 2;
}
