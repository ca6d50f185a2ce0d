#include "EngineGrafico/Efectos/GEParteLuz.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GERaster.h"

#include <bit>
#include <cmath>
#include <new>

uint8_t GEParteLuz::TexelMancha(int32_t fila, int32_t columna)
{
    const float df = float(fila - 31), dc = float(columna - 31);
    const float d = std::sqrt(df * df + dc * dc) / 32.0f;
    if (d < 0.75f) return 32;
    if (d < 0.95f) return static_cast<uint8_t>(std::floor((0.95f - d) * 160.0f));
    return 0;
}

bool GEParteLuz::Crea(float anchoLuz)
{
    Libera();
    Reinicia();
    textura.reset(new (std::nothrow) GETextura);
    texels.reset(new (std::nothrow) uint8_t[LADO_TEXTURA * LADO_TEXTURA]());
    paleta.reset(new (std::nothrow) GEPaleta);
    if (!textura || !texels || !paleta || paleta->Crea(256, 1) != 0) {
        Libera();
        flags = 0;
        return true;
    }
    uint8_t* rgb = paleta->GetRGB();
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t b = i <= 32 ? i : 0;
        rgb[3 * i] = static_cast<uint8_t>(std::floor(2.8f * float(b)));
        rgb[3 * i + 1] = static_cast<uint8_t>(std::floor(2.8f * float(b)));
        rgb[3 * i + 2] = static_cast<uint8_t>(std::floor(1.4f * float(b)));
    }
    paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
    for (int32_t r = 0; r < 64; ++r)
        for (int32_t c = 0; c < 64; ++c) texels[r * LADO_TEXTURA + c] = TexelMancha(r, c);
    textura->Inicializa(LADO_TEXTURA, LADO_TEXTURA, texels.get(), paleta.get());
    encendida = 1;
    ancho = anchoLuz;
    palabraTipo = TIPO;
    return !IsMostrada();
}

void GEParteLuz::SetFactor(float f)
{
    if (IsMostrada()) factor = f;
}

void GEParteLuz::SetAncho(float w)
{
    if (IsMostrada()) ancho = w;
}

void GEParteLuz::Libera()
{
    if (IsMostrada()) encendida = 1;
    paleta.reset();
    texels.reset();
    textura.reset();
    flags = 0;
}

void GEParteLuz::CalculaVista(int32_t vista, const ContextoVista&, const float pos[3], int32_t ang,
                              const EscalaVista& escala, int32_t)
{
    if (!IsVistaValida(vista) || !IsMostrada()) return;
    rectVista[vista].ancho = 0;
    rectDibujo[vista].ancho = 0;
    if (!encendida) return;
    GuardaEscala(escala);
    angulo = ang;
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
}

bool GEParteLuz::Prepara(GELienzo&, int32_t vista, const ContextoVista& contexto, const OrigenVista&, uint32_t, bool)
{
    if (!IsVistaValida(vista) || !IsMostrada() || !encendida || contexto.transformacion == nullptr) return false;
    GETransformacion local;
    const float cero[3] = {0.0f, 0.0f, 0.0f};
    local.Inicializa(int32_t(uint32_t(contexto.rotacion) - uint32_t(angulo)), contexto.inclinacion, cero);
    float c[2];
    contexto.transformacion->Proyecta(c, posicion);
    const float w = ancho, delante = factor * ancho + ancho;
    const float puntos[4][3] = {{-w, -w, 0}, {delante, -w, 0}, {delante, w, 0}, {-w, w, 0}};
    Esquinas& e = esquinas[vista];
    for (int i = 0; i < 4; ++i) {
        float s[2];
        local.Proyecta(s, puntos[i]);
        e.x[i] = s[0] + c[0];
        e.y[i] = s[1] + c[1];
        if (i == 0 || e.x[i] < e.minX) e.minX = e.x[i];
        if (i == 0 || e.y[i] < e.minY) e.minY = e.y[i];
        if (i == 0 || e.x[i] > e.maxX) e.maxX = e.x[i];
        if (i == 0 || e.y[i] > e.maxY) e.maxY = e.y[i];
    }
    const int32_t x0 = static_cast<int32_t>(std::floor(e.minX)), y0 = static_cast<int32_t>(std::floor(e.minY));
    const GERect r{x0, y0, static_cast<int32_t>(std::ceil(e.maxX)) - x0, static_cast<int32_t>(std::ceil(e.maxY)) - y0};
    rectVista[vista] = r;
    rectDibujo[vista] = r;
    return false;
}

void GEParteLuz::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& o,
                       GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || !IsMostrada() || rectVista[vista].ancho < 1 || !textura) return;
    const Esquinas& e = esquinas[vista];
    PuntoPantalla puntos[4];
    for (int i = 0; i < 4; ++i) puntos[i] = {(e.x[i] - o.x) * o.zoom, (e.y[i] - o.y) * o.zoom};
    const RegistroTexturaPoligono uv[4] = {{65536.0f, 65536.0f, 1.0f},
                                           {4128768.0f, 65536.0f, 1.0f},
                                           {4128768.0f, 4128768.0f, 1.0f},
                                           {65536.0f, 4128768.0f, 1.0f}};
    const PuntoPantalla origen{(float(rectVista[vista].x) - o.x) * o.zoom, (float(rectVista[vista].y) - o.y) * o.zoom};
    if (fondoListo == nullptr) {
        GERaster::PintaPoligonoTexturado(lienzo, 4, puntos, uv, *textura, origen, o.zoom, mascara, 0, 0, 5);
        return;
    }
    const PuntoPantalla fondo{e.minX, e.minY};
    const bool conMascara = mascara != nullptr && mascara->IsActiva();
    if (o.zoom != 1.0f) {
        if (conMascara)
            GERaster::PintaPoligonoLuzMascaraEscalado(lienzo, 4, puntos, uv, *textura, *fondoListo, fondo, origen,
                                                      o.zoom, *mascara);
        else
            GERaster::PintaPoligonoLuzEscalado(lienzo, 4, puntos, uv, *textura, *fondoListo, fondo, origen, o.zoom);
    } else if (conMascara) {
        GERaster::PintaPoligonoLuzMascara(lienzo, 4, puntos, uv, *textura, *fondoListo, fondo, *mascara);
    } else {
        GERaster::PintaPoligonoLuz(lienzo, 4, puntos, uv, *textura, *fondoListo, fondo);
    }
}
