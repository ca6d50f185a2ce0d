#include "EngineGrafico/Objetos3D/GEParteMalla.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

namespace {

int32_t Trunca(float f)
{
    if (!(f == f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return int32_t(f);
}

int32_t Suelo(float f) { return Trunca(std::floor(f)); }

// A value shifted left by a detail level, kept inside 32 bits.
int32_t Escala(int64_t v, int32_t L) { return int32_t(std::clamp<int64_t>(v << L, INT32_MIN, INT32_MAX)); }

}  // namespace

GEParteMalla::~GEParteMalla() { GEParteMalla::Libera(); }

int32_t GEParteMalla::Crea()
{
    Libera();
    Reinicia();
    OlvidaEntradas();
    CambiaCache(GEAnimCache::POR_VISTA, 8, 0);
    numEnlaces = 0;
    tamArbol = 1;
    padre = nullptr;
    modelo = GEModeloAnimado();
    controlador = nullptr;
    estela.reset();
    palabraCache = 0;
    calidad = byteAnimador = imagenPequena = 0;
    escala = 1.0f;
    iluminacion = 0;
    AltaParte();
    creada = 1;
    palabraTipo = kTipo;
    return 0;
}

void GEParteMalla::Libera()
{
    if (!creada) return;
    // A released part leaves no link pointing at it, nor keeps its children pointing at it.
    if (padre != nullptr) padre->QuitaEnlace(this);
    for (uint32_t i = 0; i < numEnlaces; ++i)
        if (enlaces[i].parte != nullptr) enlaces[i].parte->padre = nullptr;
    numEnlaces = 0;
    tamArbol = 1;
    padre = nullptr;
    OlvidaEntradas();
    DestruyeCache();
    estela.reset();
    flags = 0;
    creada = 0;
    BajaParte();
}

void GEParteMalla::OlvidaEntradas()
{
    for (auto& e : entradasVista) e = nullptr;
    repeticion.reset();
}

void GEParteMalla::DestruyeCache()
{
    OlvidaEntradas();
    cache.reset();
}

bool GEParteMalla::CambiaCache(int32_t tipo, int32_t capacidad, int32_t desplazamiento)
{
    OlvidaEntradas();
    const bool igual = tipo == tipoCache && capacidad == capacidadCache && desplazamiento == desplazamientoCache;
    if (!igual) DestruyeCache();
    tipoCache = tipo;
    capacidadCache = capacidad;
    desplazamientoCache = desplazamiento;
    return true;
}

void GEParteMalla::SetCache(int32_t tipo, int32_t capacidad, int32_t desplazamiento)
{
    CambiaCache(tipo, capacidad, desplazamiento);
}

void GEParteMalla::Invalida() { DestruyeCache(); }

bool GEParteMalla::SetCachePorVista()
{
    if (!creada) return false;
    return CambiaCache(GEAnimCache::POR_VISTA, 8, 0);
}

bool GEParteMalla::SetCacheCompartida(int32_t capacidad, int32_t desplazamiento)
{
    if (!creada) return false;
    return CambiaCache(GEAnimCache::COMPARTIDA, capacidad, desplazamiento);
}

bool GEParteMalla::SetCacheCompartidaB(int32_t capacidad, int32_t desplazamiento)
{
    if (!creada) return false;
    return CambiaCache(GEAnimCache::COMPARTIDA_B, capacidad, desplazamiento);
}

void GEParteMalla::CreaCache()
{
    palabraCache = 2;
    cache.reset(new (std::nothrow) GEAnimCache);
    // A cache whose room cannot be had stays attached and answers null until it is made again.
    if (cache != nullptr) cache->Crea(tipoCache, capacidadCache, desplazamientoCache);
}

void GEParteMalla::CreaImagenesVista()
{
    if (!creada || estela != nullptr) return;
    estela.reset(new (std::nothrow) Estela);
}

void GEParteMalla::LiberaImagenesVista()
{
    if (!creada || estela == nullptr) return;
    for (int32_t v = NUM_VISTAS_OBJETO; v-- > 0;) estela->imagenes[v].Libera();
    estela.reset();
}

float GEParteMalla::GetZoom() const { return std::bit_cast<float>(palabrasEscala[0]); }
float GEParteMalla::GetZoomInverso() const { return std::bit_cast<float>(palabrasEscala[1]); }

bool GEParteMalla::Enlaza(GEObjetoGrafico* objeto, GEParteMalla* parte)
{
    if (!creada || parte == nullptr || numEnlaces >= kMaxEnlaces) return false;
    // A part in two trees, or a loop, would corrupt the tree sizes and never end a walk.
    if (parte == this || parte->padre != nullptr) return false;
    GEParteMalla* raiz = this;
    for (; raiz->padre != nullptr; raiz = raiz->padre)
        if (raiz->padre == parte) return false;
    // Each mesh of a tree takes one of the 8 shared buffer sets.
    if (raiz->tamArbol + parte->tamArbol > kMaxArbol) return false;
    parte->padre = this;
    enlaces[numEnlaces++] = {parte, objeto};
    for (GEParteMalla* p = this; p != nullptr; p = p->padre) p->tamArbol += parte->tamArbol;
    return true;
}

bool GEParteMalla::QuitaEnlace(GEParteMalla* parte)
{
    if (parte == nullptr) return false;
    for (uint32_t i = 0; i < numEnlaces; ++i) {
        if (enlaces[i].parte != parte) continue;
        parte->padre = nullptr;
        enlaces[i] = enlaces[numEnlaces - 1];
        enlaces[--numEnlaces] = Enlace();
        for (GEParteMalla* p = this; p != nullptr; p = p->padre) p->tamArbol -= parte->tamArbol;
        return true;
    }
    return false;
}

void GEParteMalla::CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicionObjeto[3],
                                int32_t anguloObjeto, const EscalaVista& escalaVista, int32_t frame)
{
    if (!creada || !IsMostrada() || !IsVistaValida(vista)) return;
    // Linked models are prepared with their root.
    for (uint32_t i = 0; i < numEnlaces; ++i) {
        GEObjetoGrafico* o = enlaces[i].objeto;
        if (o != nullptr && !o->IsOculto()) o->PreparaVista(vista, contexto, escalaVista, frame);
    }
    GuardaEscala(escalaVista);
    for (int i = 0; i < 3; ++i) posicion[i] = posicionObjeto[i];
    angulo = anguloObjeto;
    if (escalaVista.refresco && entradasVista[vista] != nullptr) {
        if (tipoCache == GEAnimCache::POR_VISTA) {
            if (entradasVista[vista]->pintada) ApartaImagen(vista, entradasVista[vista]->imagen);
            entradasVista[vista]->pintada = 0;
        }
        entradasVista[vista] = nullptr;
    }
}

bool GEParteMalla::GetRectVista(GERect& rect, int32_t vista) const
{
    if (!IsMostrada() || !IsVistaValida(vista) || entradasVista[vista] == nullptr || entradasVista[vista]->IsLibre())
        return false;
    return GEParteGrafica::GetRectVista(rect, vista);
}

bool GEParteMalla::GetRectDibujo(GERect& rect, int32_t vista) const
{
    if (!IsMostrada() || !IsVistaValida(vista) || entradasVista[vista] == nullptr || entradasVista[vista]->IsLibre())
        return false;
    return GEParteGrafica::GetRectDibujo(rect, vista);
}

bool GEParteMalla::Prepara(GELienzo&, int32_t vista, const ContextoVista& contexto, const OrigenVista&, uint32_t modo,
                           bool cambioEscena)
{
    if (!creada || !IsMostrada() || !IsVistaValida(vista) || padre != nullptr || modelo.malla == nullptr ||
        modelo.pose == nullptr)
        return false;
    const GEParametrosMalla& pose = *modelo.pose;
    if (pose.pieza < 0 && pose.piezaSombra < 0) {
        rectVista[vista].ancho = 0;
        return false;
    }
    if (contexto.transformacion == nullptr) return false;
    const GETransformacion& t = *contexto.transformacion;
    const float x = posicion[0], y = posicion[1], z = posicion[2];
    const float sx = t.m1 * y + t.m0 * x + t.origen[0];
    const float sy = t.m8 * z + t.m7 * y + t.m6 * x + t.origen[1];
    const float profundidad = t.m5 * z - (t.m4 * y + t.m3 * x) + t.origen[2];
    const float subpixel[2] = {sx - std::floor(sx), sy - std::floor(sy)};

    if (cache == nullptr) CreaCache();
    const uint32_t tick = TickMision();
    GEEntradaAnimCache*& entrada = entradasVista[vista];
    if (entrada != nullptr) {
        entrada->ultimoUso = tick;
    } else if (cache != nullptr) {
        GEConsultaAnimCache c;
        c.iluminado = iluminacion != 0;
        c.angulo = angulo;
        c.posicion = posicion;
        c.contexto = &contexto;
        c.pose = &pose;
        c.modelo = modelo.malla;
        c.controlador = controlador;
        c.subpixel = subpixel;
        c.nivel = std::clamp(int32_t(modo & 0xFFu), 0, 15);
        c.cambioEscena = cambioEscena;
        entrada = cache->Busca(c, tick, imagenPequena != 0, tipoCache == GEAnimCache::POR_VISTA ? -1 - vista : vista);
    }
    imagenPequena = 0;

    bool respuesta = true, visible = true;
    int32_t L = 0, X = 0, Y = 0;
    if (entrada != nullptr) {
        L = std::clamp(int32_t(modo & 0xFFu), 0, 15);
        if (entrada->nivel != L) entrada->SetNivel(L);
        L = entrada->nivel;
        const int32_t mascara = ~((1 << L) - 1);
        X = Suelo(sx) & mascara;
        Y = Suelo(sy) & mascara;
        if (!entrada->pintada) {
            respuesta = false;
            GEControlModelo* control = entrada->UsaControl() ? controlador : nullptr;
            visible = Renderiza(contexto, vista, L, X, Y, profundidad, *entrada, control);
        }
    }

    const GEImagenRLE16* imagen = entrada != nullptr ? &entrada->imagen : nullptr;
    if (imagen != nullptr && imagen->GetAncho() > 0 && visible) {
        const float zoom = GetZoom(), iz = GetZoomInverso();
        rectDibujo[vista] = {Trunca(float(X) * zoom) - Escala(imagen->hotX, L),
                             Trunca(float(Y) * zoom) - Escala(imagen->hotY, L), Escala(imagen->GetAncho(), L),
                             Escala(imagen->GetAlto(), L)};
        rectVista[vista] = {
            X - Escala(Trunca(float(imagen->hotX) * iz), L), Y - Escala(Trunca(float(imagen->hotY) * iz), L),
            Escala(Trunca(float(imagen->GetAncho()) * iz), L), Escala(Trunca(float(imagen->GetAlto()) * iz), L)};
    } else {
        rectDibujo[vista].ancho = 0;
    }
    if (gancho != nullptr) gancho->Actualiza(t, vista, imagen, false);
    return respuesta;
}

void GEParteMalla::PintaImagen(GELienzo& lienzo, const GEImagen* imagen, float x, float y, float escalaDibujo,
                               int32_t L, GEMascaraOclusion* mascara) const
{
    const bool plano = (flags & MODO_PLANO) != 0;
    lienzo.PintaImagenEscalada(x, y, escalaDibujo, imagen, 0, nullptr, plano ? 6u : 1u, plano ? valorPlano : 32,
                               mascara, L);
}

void GEParteMalla::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& origen,
                         GEMascaraOclusion* mascara)
{
    if (!creada || !IsMostrada() || !IsVistaValida(vista) || padre != nullptr || rectVista[vista].ancho < 1 ||
        IsRetenida())
        return;
    const GEEntradaAnimCache* entrada = entradasVista[vista];
    const GEImagenRLE16* imagen = entrada != nullptr && entrada->imagen.GetAncho() > 0 ? &entrada->imagen : nullptr;
    const int32_t L = entrada != nullptr ? std::clamp(entrada->nivel, 0, 15) : 0;
    const float iz = GetZoomInverso();
    const float escalaDibujo = origen.zoom * escala * iz * float(1 << L);
    float x = 0.0f, y = 0.0f;
    if (imagen != nullptr) {
        x = (float(Escala(Trunca(float(imagen->hotX) * iz), L)) + float(rectVista[vista].x) - origen.x) * origen.zoom;
        y = (float(Escala(Trunca(float(imagen->hotY) * iz), L)) + float(rectVista[vista].y) - origen.y) * origen.zoom;
    }
    if (estela == nullptr) {
        PintaImagen(lienzo, imagen, x, y, escalaDibujo, L, mascara);
        return;
    }
    GEImagenBitmap& anterior = estela->imagenes[vista];
    float* guardado = estela->origenes[vista];
    if (imagen == nullptr || origen.x != guardado[0] || origen.y != guardado[1]) {
        PintaImagen(lienzo, imagen, x, y, escalaDibujo, L, mascara);
        guardado[0] = origen.x;
        guardado[1] = origen.y;
        anterior.Libera();
        return;
    }
    // The camera stands still: last frame's picture, half blended, under this one.
    if (anterior.GetAncho() > 0) {
        lienzo.PintaImagen(estela->rects[vista].x, estela->rects[vista].y, &anterior, 0, nullptr, 4, 32);
        anterior.Libera();
    }
    PintaImagen(lienzo, imagen, x, y, escalaDibujo, L, mascara);
    GERect r;
    lienzo.GetRectImagen(x, y, escalaDibujo, imagen, r);
    if (r.ancho > 0 && r.alto > 0 && anterior.Crea(r.ancho, r.alto, 16) == 0) {
        lienzo.CapturaRect(&anterior, r);
        estela->rects[vista] = r;
    }
}
