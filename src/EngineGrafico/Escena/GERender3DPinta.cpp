// The renderer's two draw paths, its layer drawing with depth order and occluders, the marks and
// the weather.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EngineGrafico/Clima/GENieve.h"
#include "EngineGrafico/Efectos/GEParteLuz.h"
#include "EngineGrafico/Escena/GEBloquesVista.h"
#include "EngineGrafico/Escena/GEFondo3D.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Grafico2D/GEImagenAgua.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "EngineGrafico/Raster/OcluidorEscenario.h"
#include "base/ServiciosBase.h"

namespace {

// The nodes of the layer sorts, shared by every renderer and reused for each layer drawn. It grows
// when a layer has more objects than it holds, so no visible object is left out of a frame.
ReservaNodosDibujo& ReservaOrden()
{
    static ReservaNodosDibujo reserva;
    return reserva;
}

// The renderer drawing now: the background writers of the polygon fillers write into it.
GERender3D* g_RenderActual = nullptr;

bool Solapados(const GEVistaObjeto& a, const GEVistaObjeto& b)
{
    if (!IsRectsSolapados(a.rect, b.rect)) return false;
    if (a.GetTipo() == GEVistaObjeto::TIPO_PUNTO && b.GetTipo() == GEVistaObjeto::TIPO_PUNTO) return true;
    return IsPoligonosSolapados(a.contorno, b.contorno);
}

// The part of the canvas from its corner with the renderer's size.
void SubLienzo(const GELienzo& base, int32_t ancho, int32_t alto, GELienzo& sub)
{
    sub.SetSubLienzo(base, GERect{0, 0, ancho, alto});
}

}  // namespace

GERender3D* GetRenderActual() { return g_RenderActual; }

GEImagen* GERender3D::ImagenEscritura(int32_t& x0, int32_t& y0) const
{
    if (!escenario || escenario->GetTipo() != 2 || !capaPropia) return nullptr;
    GEImagen* im = capaPropia->GetImagenEscribible();
    if (!im) return nullptr;
    const GERect r = capaPropia->GetRect();
    x0 = r.x;
    y0 = r.y;
    return im;
}

template <class FilaFuente>
void GERender3D::EscribeFilas(int32_t x, int32_t y, int32_t ancho, int32_t alto, FilaFuente fila)
{
    GERender3D* r = g_RenderActual;
    if (!r || ancho <= 0 || alto <= 0) return;
    int32_t x0 = 0, y0 = 0;
    GEImagen* im = r->ImagenEscritura(x0, y0);
    if (!im) return;
    const int64_t px = int64_t(x) - x0, py = int64_t(y) - y0;
    const int64_t desde = std::max<int64_t>(py, 0), hasta = std::min<int64_t>(py + alto, im->GetAlto());
    // Columns left of the picture are skipped, and so are those beyond its right edge.
    const int64_t c0 = std::max<int64_t>(px, 0), c1 = std::min<int64_t>(px + ancho, im->GetAncho());
    if (c0 >= c1) return;
    for (int64_t f = desde; f < hasta; ++f) {
        auto* destino = reinterpret_cast<uint16_t*>(im->GetDatos() + im->GetTablaFilas()[f]);
        const uint16_t* fuente = fila(int32_t(f - py));
        std::memcpy(destino + c0, fuente + (c0 - px), size_t(c1 - c0) * sizeof(uint16_t));
    }
}

void GERender3D::EscribeFilasFondo(const uint16_t* filas, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                                   int32_t paso)
{
    if (!filas) return;
    EscribeFilas(x, y, ancho, alto, [&](int32_t r) { return filas + int64_t(r) * paso; });
}

void GERender3D::EscribeFilasFondoEscaladas(const uint16_t* filas, int32_t x, int32_t y, int32_t cuenta, int32_t alto,
                                            int32_t paso)
{
    if (!filas) return;
    EscribeFilas(x, y, cuenta, alto,
                 [&](int32_t r) { return filas + ((int64_t(r) * uint32_t(paso)) >> 16) * int64_t(cuenta); });
}

void GERender3D::Pinta(GELienzo& lienzo, int32_t tick, int32_t opciones)
{
    if (!escenario) return;
    g_RenderActual = this;
    tickActual = tick;
    const int32_t tipo = escenario->GetTipo();
    if (tipo == 0 || tipo == 1)
        PintaVistas(lienzo, opciones);
    else if (tipo == 2)
        PintaModo2(lienzo, opciones);
    g_RenderActual = nullptr;
    GEParteLuz::fondoListo = nullptr;
}

void GERender3D::RecogeOcluidores(const GERect& visible)
{
    ocluidores.clear();
    if (!vistaCamara) return;
    for (int32_t i = 0; i < vistaCamara->numGrupos; ++i) {
        GEGrupoMascaras* g = vistaCamara->GetGrupo(i);
        if (g && IsRectsSolapados(g->rect, visible)) ocluidores.push_back(g);
    }
}

void GERender3D::PintaVistas(GELienzo& base, int32_t opciones)
{
    GELienzo lienzo;
    SubLienzo(base, ancho, alto, lienzo);
    const int32_t detalle = NivelDetalle(zoom);
    AjustaEstadoMalla();
    if (!vistaCamara || !(vistaCamara->flags & GEVistaFondo::COLOCADA) || (opciones & OPCION_SIN_FONDO)) {
        lienzo.RellenaRect(GERect{0, 0, ancho, alto}, lienzo.GetColor(0, 0, 0), 1);
    } else if (perspectiva && escaner) {
        const float esquina[2] = {0.0f, 0.0f};
        PintaFondoPerspectiva(lienzo, esquina);
    } else {
        const float esquina[2] = {0.0f, 0.0f};
        PintaFondo(lienzo, vistaCamara->imagen.get(), esquina);
    }
    const GERect visible = GetRectPantalla();
    const bool ocluir = (opciones & OPCION_SIN_OCLUSION) == 0;
    if (ocluir) RecogeOcluidores(visible);
    GEParteLuz::fondoListo = IsVistaLista() ? this : nullptr;
    if (opciones & OPCION_SIN_OBJETOS) return;
    const bool ordenar = (opciones & OPCION_SIN_ORDEN) == 0;
    RecogeObjetos();
    PintaElementosVista(lienzo);
    if (noche) PintaCapa(lienzo, nullptr, EscenarioRender::LUCES, false, ocluir, detalle);
    PintaCapa(lienzo, nullptr, EscenarioRender::CAPA2, false, ocluir, detalle);
    PintaMarcas(lienzo);
    PintaCapa(lienzo, nullptr, EscenarioRender::TEMPORALES, false, ocluir, detalle);
    int64_t antes = 0;
    const bool medido = GetContador(antes);
    PintaCapa(lienzo, nullptr, EscenarioRender::CAPA1, ordenar, ocluir, detalle);
    PintaCapa(lienzo, nullptr, EscenarioRender::CAPA0, ordenar, ocluir, detalle);
    PintaCapa(lienzo, nullptr, EscenarioRender::CAPA4, true, true, detalle);
    PintaCapa(lienzo, nullptr, EscenarioRender::CAPA3, true, false, detalle);
    int64_t despues = 0;
    if (medido && GetContador(despues))
        GEMalla::AjustaNivelDetalle(estadoMalla, static_cast<float>(despues - antes) * GetMsPorCuenta());
    PintaClima(lienzo);
}

void GERender3D::PintaModo2(GELienzo& base, int32_t opciones)
{
    GELienzo lienzo;
    SubLienzo(base, ancho, alto, lienzo);
    const int32_t detalle = NivelDetalle(zoom);
    GEFondo3D::nivelFiltro = NivelFiltroModelo(flags);
    GEFondo3D::ajusteSecundario = (flags & FLAG_MODELO_2) ? 1 : 0;
    AjustaEstadoMalla();
    const GERect visible = GetRectPantalla();
    CapaFondoRender* capa = nullptr;
    if (vistaModo2 != kSinVista) {
        capa = escenario->GetCapaVistaModo2(vistaModo2);
        if (capa && capa->PideReconstruccion()) escenario->ReconstruyeCapaVistaModo2(vistaModo2, visible);
    } else {
        if ((flags & FLAG_RECONSTRUIR) || fondoSucio || !capaPropia || !capaPropia->GetImagen()) {
            const bool visibleSolo = (flags & FLAG_FONDO_VISIBLE) != 0;
            capaPropia = escenario->PintaFondo3D(visibleSolo ? visible : GERect{0, 0, 0, 0}, escalaModelo,
                                                 escalaModeloInversa, !visibleSolo);
            fondoSucio = 0;
        }
        capa = capaPropia;
    }
    const GEImagen* imagen = capa ? capa->GetImagen() : nullptr;
    if (!(opciones & OPCION_SIN_FONDO) && imagen) {
        const GERect r = capa->GetRect();
        // The layer's corner is in projected units; PintaFondo places a picture at
        // S - (origin + corner) x f, so the corner it takes puts the layer's picture where its
        // scenery projects: (r - offset) x zoom on the canvas.
        float esquina[2];
        for (int32_t k = 0; k < 2; ++k) {
            const float rk = static_cast<float>(k == 0 ? r.x : r.y);
            esquina[k] = (origen[k] - rk) * escalaModelo - origen[k];
        }
        PintaFondo(lienzo, imagen, esquina);
    } else {
        lienzo.RellenaRect(GERect{0, 0, ancho, alto}, escenario->GetColorRelleno(), 1);
    }
    GEParteLuz::fondoListo = IsVistaLista() ? this : nullptr;
    if (opciones & OPCION_SIN_OBJETOS) return;
    const bool ocluir = (opciones & OPCION_SIN_OCLUSION) == 0;
    const bool ordenar = (opciones & OPCION_SIN_ORDEN) == 0;
    RecogeObjetos();
    PintaElementosVista(lienzo);
    if (noche) PintaCapa(lienzo, capa, EscenarioRender::LUCES, false, ocluir, detalle);
    PintaCapa(lienzo, nullptr, EscenarioRender::CAPA2, false, false, detalle);
    PintaCapa(lienzo, capa, EscenarioRender::TEMPORALES, false, ocluir, detalle);
    PintaCapa(lienzo, capa, EscenarioRender::CAPA1, ordenar, ocluir, detalle);
    PintaCapa(lienzo, capa, EscenarioRender::CAPA0, ordenar, ocluir, detalle);
    PintaCapa(lienzo, capa, EscenarioRender::CAPA4, true, false, detalle);
    PintaCapa(lienzo, capa, EscenarioRender::CAPA3, true, true, detalle);
}

void GERender3D::PintaFondo(GELienzo& lienzo, const GEImagen* imagen, const float esquina[2])
{
    const uint32_t relleno = escenario->GetColorRelleno();
    if (!imagen || imagen->GetAncho() == 0) {
        lienzo.RellenaRect(GERect{0, 0, ancho, alto}, relleno, 1);
        return;
    }
    const float s[2] = {(origen[0] - desplazamiento[0]) * zoom, (origen[1] - desplazamiento[1]) * zoom};
    const float f = escenario->GetTipo() == 2 ? zoom * escalaModeloInversa : zoom;
    if (vistaCamara && vistaCamara->imagen.get() == imagen) {
        // The picture's water takes this frame's colour row (the filtered one under a colour
        // filter), then the surfaces in sight are prepared for the water clock's value.
        vistaCamara->imagen->AvanzaAnimacion(noche != 0, escenario->TieneFiltroColor() ? 1 : 0);
        vistaCamara->imagen->PreparaRect(desplazamiento[0], desplazamiento[1], tamanoVisible[0], tamanoVisible[1]);
    }
    const float px = s[0] - (origen[0] + esquina[0]) * f;
    const float py = s[1] - (origen[1] + esquina[1]) * f;
    const uint32_t modo = (flags & FLAG_MODO_FONDO_4) ? 4 : 1;
    if (escenario->IsDeformacionAgua())
        lienzo.PintaImagenFondo(px, py, f, escenario->GetTiempoAgua(), relleno, imagen, 0, nullptr, modo, 32);
    else
        lienzo.PintaImagenZoom(px, py, f, imagen, 0, nullptr, modo, 32);
    GERect dentro;
    lienzo.GetRectImagen(px, py, f, imagen, dentro);
    lienzo.RellenaFuera(dentro, relleno, 1);
}

void GERender3D::PintaFondoPerspectiva(GELienzo& lienzo, const float esquina[2])
{
    const uint32_t relleno = escenario->GetColorRelleno();
    const float s[2] = {(origen[0] - desplazamiento[0]) * zoom, (origen[1] - desplazamiento[1]) * zoom};
    const float p[2] = {s[0] - (origen[0] + esquina[0]) * zoom, s[1] - (origen[1] + esquina[1]) * zoom};
    const bool deNoche = noche != 0;
    GEImagenAgua* encima =
        vistaCamara->superpuesta && vistaCamara->superpuesta->GetAncho() > 0 ? vistaCamara->superpuesta.get() : nullptr;
    if (encima) {
        // The overlay's water takes the filtered level under a colour filter, through the night
        // colours when the scenario has them.
        const int32_t nivel = escenario->TieneFiltroColor() ? 1 : 0;
        const uint16_t* tabla = escenario->GetColoresNoche();
        for (uint32_t i = 0; i < encima->GetNumSuperficies(); ++i)
            if (GESuperficieAgua* s = encima->GetSuperficie(i)) s->SeleccionaNivel(nivel, tabla);
    }
    float pe[2] = {p[0], p[1]};
    if (encima && escaner->GetEscalaNivel() > 0.0f && escaner->GetEscalaNivel() < 1.0f) {
        // A reduced level lands half a level pixel off the full-size picture drawn over it.
        const float medio = escaner->GetEscalaNivel() * 0.5f / zoom + (escaner->GetAumento() == 1.0f ? 0.5f : -0.5f);
        pe[0] += medio;
        pe[1] += medio;
    }
    if (encima) encima->TocaRect(desplazamiento[0], desplazamiento[1], tamanoVisible[0], tamanoVisible[1]);
    if (encima && (flags & FLAG_MODO_FONDO_4)) {
        lienzo.PintaImagenZoom(pe[0], pe[1], zoom, encima, 0, nullptr, 2, 32);
        escaner->PintaMezcla(lienzo, p[0], p[1], deNoche);
        lienzo.PintaImagenZoom(pe[0], pe[1], zoom, encima, 0, nullptr, 5, 32);
    } else {
        escaner->Pinta(lienzo, p[0], p[1], deNoche);
        if (encima) lienzo.PintaImagenZoom(pe[0], pe[1], zoom, encima, 0, nullptr, 1, 32);
    }
    // Outside the level's picture: the fill colour.
    const float escala = escaner->GetAumento();
    const int32_t x0 = static_cast<int32_t>(std::lround(p[0])), y0 = static_cast<int32_t>(std::lround(p[1]));
    const GERect dentro{
        x0, y0, static_cast<int32_t>(std::lround(p[0] + static_cast<float>(escaner->GetAnchoImagen()) * escala)) - x0,
        static_cast<int32_t>(std::lround(p[1] + static_cast<float>(escaner->GetAltoImagen()) * escala)) - y0};
    lienzo.RellenaFuera(dentro, relleno, 1);
}

void GERender3D::PintaElementosVista(GELienzo& lienzo)
{
    if (!vistaCamara || vistaCamara->especial) return;
    GEBloquesVista* bloques = escenario->GetBloques();
    if (!bloques || !bloques->IsListo()) return;
    const std::vector<GEBloquesVista::Listado>* lista = bloques->GetLista(vistaCamara->indice);
    if (!lista) return;
    for (const GEBloquesVista::Listado& l : *lista) {
        auto* bloque = dynamic_cast<GEBloqueVista*>(l.elemento);
        if (!bloque || !bloque->imagen) continue;
        const float mundo[3] = {bloque->posicion[0], bloque->posicion[1], 0.0f};
        float p[2];
        MundoAPantalla(mundo, p);
        lienzo.PintaImagenEscalada(p[0], p[1], zoom, bloque->imagen, 0, nullptr, 1, 32);
    }
}

void GERender3D::PintaCapa(GELienzo& lienzo, CapaFondoRender* capa, int32_t lista, bool ordenada, bool ocluida,
                           int32_t detalle)
{
    GEObjetoGrafico* const* objetos = nullptr;
    const uint32_t n = GetObjetosLista(lista, &objetos);
    if (n == 0 || !objetos) return;
    const ContextoVista contexto = GetContexto();
    const GERect visible = GetRectPantalla();
    auto pinta = [&](GEObjetoGrafico& o) {
        if (escenario->GetTipo() == 2)
            PintaObjetoOcluido(lienzo, capa, ocluida, o, detalle);
        else
            PintaObjeto(lienzo, o, ocluida, detalle);
    };
    if (ordenada) {
        ReservaNodosDibujo& reserva = ReservaOrden();
        NodoDibujo* nodo = OrdenaCapa(reserva, objetos, n, ranura, contexto, &visible);
        descartados += reserva.GetDescartados();
        for (; nodo; nodo = nodo->siguiente)
            if (!nodo->objeto->IsOculto()) pinta(*nodo->objeto);
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        GEObjetoGrafico* o = objetos[i];
        if (o && !o->IsOculto() && o->ProyectaEnVista(ranura, contexto, &visible) == 0) pinta(*o);
    }
}

void GERender3D::PreparaObjeto(GELienzo& lienzo, GEObjetoGrafico& objeto, int32_t detalle)
{
    const ContextoVista contexto = GetContexto();
    EscalaVista escala;
    if (escenario->GetTipo() == 2) {
        escala.zoom = escalaModelo;
        escala.inverso = escalaModeloInversa;
    }
    objeto.PreparaVista(ranura, contexto, escala, tickActual);
    const OrigenVista o{desplazamiento[0], desplazamiento[1], zoom};
    const bool ajeno = conRecogidos && ajenos.count(&objeto) != 0;
    objeto.PreparaPartes(lienzo, ranura, contexto, o, static_cast<uint32_t>(detalle), ajeno);
}

bool GERender3D::AnadeMascarasOcluidor(const GEObjetoGrafico& objeto, const GERect& rect, GEGrupoMascaras& grupo)
{
    OcluidorEscenario* ocluidor = escenario->GetOcluidor(grupo.GetOcluidor());
    if (!ocluidor || !vistaCamara) return false;
    const int32_t indice = vistaCamara->indice;
    ocluidor->CreaVistaSiFalta(indice, GetContexto());
    const GEVistaObjeto* ro = ocluidor->GetVista(indice);
    const GEVistaObjeto* rp = objeto.GetVista(ranura);
    if (!ro || !rp || !Solapados(*ro, *rp)) return false;
    if (GEVistaObjeto::Compara(*rp, *ro) != -1) return false;
    for (int32_t m = 0; m < grupo.GetNumMascaras(); ++m) {
        GEMascaraGraficaDelta* mascara = grupo.GetMascara(m);
        if (grupo.IsHabilitada(m) && IsRectsSolapados(mascara->rect, rect)) coleccion.Anade(mascara);
    }
    return true;
}

void GERender3D::PintaObjeto(GELienzo& lienzo, GEObjetoGrafico& objeto, bool ocluido, int32_t detalle)
{
    PreparaObjeto(lienzo, objeto, detalle);
    const ContextoVista contexto = GetContexto();
    const OrigenVista o{desplazamiento[0], desplazamiento[1], zoom};
    if (!ocluido || !vistaCamara) {
        objeto.PintaPartes(lienzo, ranura, contexto, o, nullptr);
        return;
    }
    GERect rect;
    objeto.GetRectPartes(rect, ranura);
    for (GEGrupoMascaras* g : ocluidores)
        if (IsRectsSolapados(g->rect, rect)) AnadeMascarasOcluidor(objeto, rect, *g);
    objeto.PintaPartes(lienzo, ranura, contexto, o, coleccion.GetCuenta() ? &coleccion : nullptr);
    coleccion.VaciaElementos();
}

void GERender3D::PintaObjetoOcluido(GELienzo& lienzo, CapaFondoRender* capa, bool ocluido, GEObjetoGrafico& objeto,
                                    int32_t detalle)
{
    PreparaObjeto(lienzo, objeto, detalle);
    const ContextoVista contexto = GetContexto();
    const OrigenVista o{desplazamiento[0], desplazamiento[1], zoom};
    GEMascaraOclusion* mascara = nullptr;
    if (ocluido && capa && capa->TieneProfundidad()) {
        const float p[3] = {objeto.posicionDibujo[0], objeto.posicionDibujo[1], objeto.posicionDibujo[2] + 4.0f};
        const float profundidad =
            transformacion.Profundidad(p) * escalaModelo + static_cast<float>(objeto.GetDesplazamientoVertical());
        uint16_t valor = 65500;
        if (profundidad < capa->GetLejos()) {
            const long v = std::lround((profundidad - capa->GetCerca()) * capa->GetEscalaProfundidad());
            valor = static_cast<uint16_t>(std::clamp<long>(v, 0, 65500));
        }
        GERect rect;
        objeto.GetRectPartes(rect, ranura);
        mascara = capa->GetOclusor(rect, objeto.GetDesplazamientoVertical(), valor);
    }
    objeto.PintaPartes(lienzo, ranura, contexto, o, mascara);
}

void GERender3D::PintaMarcas(GELienzo& lienzo)
{
    GEMarcas* marcas = escenario->GetMarcas();
    if (!vistaCamara || !marcas || !marcas->IsIniciado()) return;
    const int32_t indice = vistaCamara->indice;
    const ContextoVista camara = GetContexto();
    const OrigenVista o{desplazamiento[0], desplazamiento[1], zoom};
    // Under a colour filter the marks take their filtered colours, else the plain ones.
    GEPaleta* colores = GEMarcas::GetPaletaFiltrada(escenario->GetFiltroColor());
    auto pinta = [&](GEMarca* marca) {
        if (!marca || !marca->IsCreada()) return;
        if (marca->GetVista(indice).estado == 0) {
            marca->ColocaVista(indice, camara);
            GERect rect;
            marca->GetRectVista(rect, indice);
            float punto[3] = {marca->posicion[0] * transformacion.m0 + marca->posicion[1] * transformacion.m1,
                              marca->posicion[1] * transformacion.m0 - marca->posicion[0] * transformacion.m1,
                              marca->posicion[2]};
            for (GEGrupoMascaras* g : ocluidores) {
                if (!IsRectsSolapados(g->rect, rect)) continue;
                OcluidorEscenario* ocluidor = escenario->GetOcluidor(g->GetOcluidor());
                if (!ocluidor) continue;
                ocluidor->CreaVistaSiFalta(indice, camara);
                const GEVistaObjeto* ro = ocluidor->GetVista(indice);
                if (!ro || GEVistaObjeto::ComparaPunto(*ro, punto) != 1) continue;
                for (int32_t m = 0; m < g->GetNumMascaras(); ++m)
                    if (g->IsHabilitada(m) && IsRectsSolapados(g->GetMascara(m)->rect, rect))
                        coleccion.Anade(g->GetMascara(m));
            }
            marca->PreparaVista(indice, coleccion.GetCuenta() ? &coleccion : nullptr);
        }
        marca->SetPaletaVista(indice, colores);
        marca->PintaVista(lienzo, indice, o);
        coleccion.VaciaElementos();
    };
    for (int32_t i = 0; i < marcas->GetNumHuellas(); ++i) pinta(marcas->GetHuella(i));
    for (int32_t i = 0; i < marcas->GetNumImagenes(); ++i) pinta(marcas->GetMarcaImagen(i));
}

void GERender3D::PintaClima(GELienzo& lienzo)
{
    if (!vistaCamara) return;
    const uint32_t indice = static_cast<uint32_t>(vistaCamara->indice);
    if (lluvia) {
        lluvia->SetPosicionVista(desplazamiento[0], desplazamiento[1], zoom);
        lluvia->SetTamano(ancho, alto);
        lluvia->Pinta(lienzo, indice);
    }
    if (nieve) {
        nieve->SetPosicionVista(desplazamiento[0], desplazamiento[1], zoom);
        nieve->SetTamano(ancho, alto);
        nieve->Pinta(lienzo, indice);
    }
}

void GERender3D::ActualizaClima()
{
    if (!vistaCamara) return;
    const uint32_t indice = static_cast<uint32_t>(vistaCamara->indice);
    if (lluvia) lluvia->Avanza(indice);
    if (nieve) nieve->Avanza(indice);
}
