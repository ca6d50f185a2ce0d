#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <algorithm>
#include <new>

GEObjetoGrafico::~GEObjetoGrafico()
{
    Libera();
    BorraPartes();
    referencia.Libera();
}

void GEObjetoGrafico::BorraPartes()
{
    for (uint32_t i = 0; i < numPartes; ++i) delete partes[i];
    delete[] partes;
    partes = nullptr;
    numPartes = 0;
}

int32_t GEObjetoGrafico::Inicializa()
{
    if (flags & INICIALIZADO) Libera();
    flags = INICIALIZADO;
    frame = 0;
    vistasVisibles = 0;
    vistasPreparadas = 0;
    BorraPartes();
    for (auto& v : vistas) v.reset();
    for (int32_t& e : estadoVista) e = VISTA_IGUAL;
    for (float& d : desplazamiento) d = 0.0f;
    colorMarca = 0xFFFF;
    parteExcluida = SIN_EXCLUIDA;
    capa = CAPA_NINGUNA;
    parametros[3] = 0;
    palabraEscena = 0;
    noche = 0;
    iluminado = 0;
    sinIluminar = 0;
    conDesplazamientoVertical = 0;
    cacheCompartida = 0;
    reservado[0] = 0;
    desplazamientoVertical = 0;
    palabra = 0;
    tipoPartes = 0;
    tipoCalculado = 0;
    return 0;
}

void GEObjetoGrafico::Libera()
{
    if (!(flags & INICIALIZADO)) return;
    SetNumPartes(0);
    vistasVisibles = 0;
    for (auto& v : vistas) v.reset();
    flags = 0;
}

int32_t GEObjetoGrafico::SetNumPartes(uint32_t n)
{
    BorraPartes();
    if (n == 0) return 0;
    partes = new (std::nothrow) GEParteGrafica*[n]();
    if (partes == nullptr) return 1;
    numPartes = n;
    return 0;
}

int32_t GEObjetoGrafico::SetParte(GEParteGrafica* parte, uint32_t i)
{
    if (i >= numPartes) return 1;
    if (partes[i] != parte) delete partes[i];
    partes[i] = parte;
    return 0;
}

GEParteGrafica* GEObjetoGrafico::SacaParte(uint32_t i)
{
    if (i >= numPartes) return nullptr;
    GEParteGrafica* p = partes[i];
    partes[i] = nullptr;
    return p;
}

int32_t GEObjetoGrafico::ProyectaEnVista(int32_t vista, const ContextoVista& contexto, const GERect* rectVista)
{
    if (!IsVistaValida(vista)) return 1;
    if (!vistas[vista]) {
        vistas[vista].reset(new (std::nothrow) GEVistaObjeto);
        if (!vistas[vista]) return 1;
    }
    GEVistaObjeto& registro = *vistas[vista];
    const GERect rect = referencia.Proyecta(registro, posicionReferencia, angulo, contexto, rectVista, nullptr) == 0
                            ? registro.rect
                            : RECT_VACIO;
    if (rect.ancho <= 0 && rect.alto <= 0) return 1;
    if (rectVista != nullptr && !IsRectsSolapados(rect, *rectVista)) return 1;
    vistasVisibles |= 1u << vista;
    return 0;
}

bool GEObjetoGrafico::GetRectPartes(GERect& rect, int32_t vista) const
{
    rect = RECT_VACIO;
    bool alguna = false;
    for (uint32_t i = 0; i < numPartes; ++i) {
        GERect r;
        if (partes[i] == nullptr || !partes[i]->GetRectVista(r, vista)) continue;
        if (!alguna) {
            rect = r;
            alguna = true;
            continue;
        }
        const int64_t x0 = std::min(rect.x, r.x), y0 = std::min(rect.y, r.y);
        const int64_t x1 = std::max(int64_t(rect.x) + rect.ancho, int64_t(r.x) + r.ancho);
        const int64_t y1 = std::max(int64_t(rect.y) + rect.alto, int64_t(r.y) + r.alto);
        rect = {int32_t(x0), int32_t(y0), int32_t(std::min<int64_t>(x1 - x0, INT32_MAX)),
                int32_t(std::min<int64_t>(y1 - y0, INT32_MAX))};
    }
    return alguna;
}

int32_t GEObjetoGrafico::GetModoIluminacion() const
{
    if (sinIluminar) return 0;
    return (noche != 0 ? 2 : 0) + (iluminado != 0 ? 1 : 0);
}

void GEObjetoGrafico::SetEstadoVistas(int32_t estado)
{
    for (int32_t& e : estadoVista) e = estado;
}

void GEObjetoGrafico::PreparaVista(int32_t vista, const ContextoVista& contexto, const EscalaVista& escala,
                                   int32_t frameActual)
{
    if (!IsVistaValida(vista)) return;
    if (frameActual != frame) vistasPreparadas = 0;
    frame = frameActual;
    if (vistasPreparadas & (1u << vista)) return;
    const int32_t modo = GetModoIluminacion();
    EscalaVista refresco = escala;
    refresco.refresco = 1;
    for (uint32_t i = 0; i < numPartes; ++i) {
        GEParteGrafica* p = partes[i];
        if (p == nullptr || int64_t(i) == parteExcluida) continue;
        p->SetIluminacion(modo);
        for (int k = 0; k < 3; ++k) p->desplazamiento[k] = desplazamiento[k];
        p->CalculaVista(vista, contexto, posicionDibujo, angulo, refresco, frameActual);
    }
    vistasPreparadas |= 1u << vista;
    if (estadoVista[vista] == VISTA_CAMBIADA) estadoVista[vista] = VISTA_CAMBIADA_PREPARADA;
}

void GEObjetoGrafico::PreparaPartes(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto,
                                    const OrigenVista& origen, uint32_t modo, bool cambioEscena)
{
    if (!IsVistaValida(vista)) return;
    flags &= ~PREPARADO;
    const uint32_t bajo = estadoVista[vista] == VISTA_IGUAL && cacheCompartida ? 1 : 0;
    for (uint32_t i = 0; i < numPartes; ++i) {
        GEParteGrafica* p = partes[i];
        if (p == nullptr) continue;
        for (int k = 0; k < 4; ++k) p->parametros[k] = parametros[k];
        p->palabraEscena = palabraEscena;
        p->SetModo((modo & ~0xFFu) | bajo);
        if (p->Prepara(lienzo, vista, contexto, origen, modo, cambioEscena)) flags |= PREPARADO;
    }
}

uint32_t GEObjetoGrafico::PintaPartes(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto,
                                      const OrigenVista& origen, GEMascaraOclusion* ocluidor)
{
    for (uint32_t i = 0; i < numPartes; ++i) {
        GEParteGrafica* p = partes[i];
        GERect rect;
        if (p == nullptr || int64_t(i) == parteExcluida || !p->GetRectDibujo(rect, vista)) continue;
        if (ocluidor == nullptr) {
            p->Pinta(lienzo, vista, contexto, origen, nullptr);
            continue;
        }
        // A mask that cannot be had leaves the part drawn without one.
        GEMascaraOclusion* mascara = ocluidor->CreaSubMascara(rect, 0);
        p->Pinta(lienzo, vista, contexto, origen, mascara);
        if (mascara != nullptr) ocluidor->LiberaSubMascara(mascara);
    }
    return numPartes;
}

void GEObjetoGrafico::InvalidaPartes()
{
    for (uint32_t i = 0; i < numPartes; ++i)
        if (partes[i]) partes[i]->Invalida();
}

bool GEObjetoGrafico::SetCachePorVistaPartes()
{
    bool ok = true;
    for (uint32_t i = 0; i < numPartes && ok; ++i)
        if (partes[i]) ok = partes[i]->SetCachePorVista();
    cacheCompartida = 0;
    return ok;
}

bool GEObjetoGrafico::SetCacheCompartidaPartes(int32_t capacidad, int32_t variante)
{
    bool ok = true;
    for (uint32_t i = 0; i < numPartes && ok; ++i)
        if (partes[i]) ok = partes[i]->SetCacheCompartida(capacidad, variante);
    cacheCompartida = 1;
    return ok;
}

bool GEObjetoGrafico::SetCacheCompartidaBPartes(int32_t capacidad, int32_t variante)
{
    bool ok = true;
    for (uint32_t i = 0; i < numPartes && ok; ++i)
        if (partes[i]) ok = partes[i]->SetCacheCompartidaB(capacidad, variante);
    cacheCompartida = 1;
    return ok;
}

void GEObjetoGrafico::AvisaPartesA()
{
    for (uint32_t i = 0; i < numPartes; ++i)
        if (partes[i]) partes[i]->CreaImagenesVista();
}

void GEObjetoGrafico::AvisaPartesB()
{
    for (uint32_t i = 0; i < numPartes; ++i)
        if (partes[i]) partes[i]->LiberaImagenesVista();
}

int32_t GEObjetoGrafico::GetTipoPartes()
{
    if (tipoCalculado) return tipoPartes;
    tipoPartes = 0;
    for (uint32_t i = 0; i < numPartes && tipoPartes == 0; ++i)
        if (partes[i]) tipoPartes = partes[i]->GetTipo();
    tipoCalculado = 1;
    return tipoPartes;
}
