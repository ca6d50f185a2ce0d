#include "EngineGrafico/Efectos/GEParteSprite.h"

#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GEListaImagenes.h"
#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kDosPi = 6.283185307179586;

float Zoom(const GEParteGrafica& p) { return std::bit_cast<float>(p.palabrasEscala[0]); }

}  // namespace

int32_t GEParteSprite::Crea()
{
    Libera();
    Reinicia();
    escala = 1.0f;
    imagen = nullptr;
    lista = nullptr;
    modo = 1;
    nivel = 0;
    nivelLuz = 0;
    for (float& d : desplazamientoSprite) d = 0.0f;
    desfaseAngulo = 0;
    for (int32_t v = 0; v < NUM_VISTAS_OBJETO; ++v) {
        frameVista[v] = 0;
        rectVista[v] = GERect{};
        rectDibujo[v] = GERect{};
    }
    palabraTipo = TIPO;
    return 0;
}

void GEParteSprite::Libera()
{
    imagen = nullptr;
    lista = nullptr;
    flags = 0;
}

uint32_t GEParteSprite::IndiceDireccion(int32_t desfase, int32_t anguloVista, int32_t anguloObjeto, uint32_t cuenta)
{
    if (cuenta == 0) return 0;
    const int32_t binario = int32_t(uint32_t(desfase) + uint32_t(anguloVista) - uint32_t(anguloObjeto));
    double d = double(binario) * 360.0 / 4294967296.0;
    if (d < 0.0) d += 360.0;
    return uint32_t(static_cast<int64_t>(d / (360.0 / double(cuenta)))) % cuenta;
}

const GEImagen* GEParteSprite::GetImagenVista(int32_t vista) const
{
    if (!IsVistaValida(vista)) return nullptr;
    if (lista != nullptr) return lista->GetCuenta() == 0 ? nullptr : lista->Get(uint32_t(frameVista[vista]));
    return imagen;
}

void GEParteSprite::CalculaVista(int32_t vista, const ContextoVista& contexto, const float pos[3], int32_t ang,
                                 const EscalaVista& e, int32_t)
{
    if (!IsVistaValida(vista)) return;
    rectVista[vista].ancho = 0;
    rectDibujo[vista].ancho = 0;
    if ((imagen == nullptr && lista == nullptr) || !IsMostrada() || contexto.transformacion == nullptr) return;
    GuardaEscala(e);
    angulo = ang;
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    if (lista != nullptr)
        frameVista[vista] = int32_t(IndiceDireccion(desfaseAngulo, contexto.rotacion, angulo, lista->GetCuenta()));
    const GEImagen* im = GetImagenVista(vista);
    if (im == nullptr) return;
    const double a = double(angulo) * kDosPi / 4294967296.0;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    const float* d = desplazamientoSprite;
    const float punto[3] = {c * d[0] - s * d[1] + posicion[0], s * d[0] + c * d[1] + posicion[1], d[2] + posicion[2]};
    float p[2];
    contexto.transformacion->Proyecta(p, punto);
    const float x = p[0] - float(im->hotX) * escala, y = p[1] - float(im->hotY) * escala;
    const float w = float(im->GetAncho()) * escala, h = float(im->GetAlto()) * escala;
    rectVista[vista] = GERect{static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)),
                              static_cast<int32_t>(std::ceil(w)), static_cast<int32_t>(std::ceil(h))};
    const float inv = e.inverso != 0.0f ? e.inverso : 1.0f;
    rectDibujo[vista] = GERect{static_cast<int32_t>(std::floor(x / inv)), static_cast<int32_t>(std::floor(y / inv)),
                               static_cast<int32_t>(std::ceil(w / inv)), static_cast<int32_t>(std::ceil(h / inv))};
}

bool GEParteSprite::Prepara(GELienzo&, int32_t vista, const ContextoVista& contexto, const OrigenVista&, uint32_t, bool)
{
    if (gancho != nullptr && contexto.transformacion != nullptr)
        gancho->Actualiza(*contexto.transformacion, vista, GetImagenVista(vista), true);
    return true;
}

std::unique_ptr<GEImagenRLE> GEParteSprite::EscalaRLE(const GEImagen& origen, float factor)
{
    if (origen.GetTipo() != GEImagen::TIPO_RLE || origen.BytesPixel() != 1 || !(factor > 0.0f)) return nullptr;
    const int32_t w = static_cast<int32_t>(std::floor(float(origen.GetAncho()) * factor));
    const int32_t h = static_cast<int32_t>(std::floor(float(origen.GetAlto()) * factor));
    if (w <= 0 || h <= 0) return nullptr;
    const uint32_t paso = static_cast<uint32_t>(std::floor(65536.0f / factor));
    const int32_t sw = origen.GetAncho();
    std::vector<uint8_t> tipos(static_cast<size_t>(sw)), valores(static_cast<size_t>(sw));
    std::vector<uint8_t> datos;
    std::vector<uint32_t> tabla(static_cast<size_t>(h));
    for (int32_t j = 0; j < h; ++j) {
        const int32_t fila = static_cast<int32_t>((uint64_t(j) * paso) >> 16);
        // The source row as kinds (translucent kinds as one class) and values.
        const uint8_t* p = origen.Fila(fila < origen.GetAlto() ? fila : origen.GetAlto() - 1);
        uint32_t tipo = 0;
        for (int32_t x = 0; x < sw;) {
            const uint32_t largo = *p++;
            for (uint32_t i = 0; i < largo && x < sw; ++i, ++x) {
                tipos[size_t(x)] = uint8_t(tipo == 3 ? 1 : tipo);
                valores[size_t(x)] = tipo != 0 ? p[i] : 0;
            }
            if (tipo != 0) p += largo;
            tipo = (tipo + 1) & 3;
        }
        tabla[size_t(j)] = uint32_t(datos.size());
        uint32_t u = 0;
        uint32_t tipoRun = 0;
        int32_t x = 0;
        while (x < w) {
            const size_t cuenta = datos.size();
            datos.push_back(0);
            uint8_t n = 0;
            const uint8_t clase = tipoRun == 3 ? 1 : uint8_t(tipoRun);
            while (x < w && n < 255) {
                const uint32_t sx = u >> 16;
                const uint8_t t = sx < uint32_t(sw) ? tipos[sx] : 0;
                if (t != clase) break;
                if (tipoRun != 0) datos.push_back(valores[sx]);
                ++n;
                ++x;
                u += paso;
            }
            datos[cuenta] = n;
            tipoRun = (tipoRun + 1) & 3;
        }
    }
    auto copia = std::make_unique<GEImagenRLE>();
    if (copia->CreaRLEDirectorio(w, h, int32_t(datos.size())) != 0) return nullptr;
    std::memcpy(copia->GetBloque(), tabla.data(), tabla.size() * 4);
    std::memcpy(copia->GetBloque() + tabla.size() * 4, datos.data(), datos.size());
    if (copia->ValidaRLE() != 0) return nullptr;
    copia->hotX = static_cast<int32_t>(std::floor(float(origen.hotX) * factor));
    copia->hotY = static_cast<int32_t>(std::floor(float(origen.hotY) * factor));
    copia->paleta = origen.paleta;
    return copia;
}

void GEParteSprite::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& o,
                          GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || !IsMostrada()) return;
    const GEImagen* im = GetImagenVista(vista);
    if (im == nullptr || rectVista[vista].ancho == 0) return;
    const GERect& r = rectVista[vista];
    const float x = (float(im->hotX) * escala + float(r.x) - o.x) * o.zoom;
    const float y = (float(im->hotY) * escala + float(r.y) - o.y) * o.zoom;
    std::unique_ptr<GEImagenRLE> escalada;
    if (escala != 1.0f && im->GetTipo() == GEImagen::TIPO_RLE && im->BytesPixel() == 1) {
        escalada = EscalaRLE(*im, escala);
        if (!escalada) return;
        im = escalada.get();
    }
    const int32_t sombra = nivel + (iluminacion != 0 ? nivelLuz : 0);
    bool porMascara = false;
    if (mascara != nullptr && mascara->IsActiva()) {
        if (modo & MASCARA_SI_CENTRO_OCULTO) {
            uint8_t cobertura[3] = {0, 0, 0};
            mascara->RellenaFila(im->GetAlto() / 2, im->GetAncho() / 2 - 1, 3, cobertura, 0);
            porMascara = cobertura[0] == 2 && cobertura[1] == 2 && cobertura[2] == 2;
        } else {
            porMascara = (modo & SIN_MASCARA) == 0;
        }
    }
    if (porMascara)
        lienzo.PintaImagenEscalada(x, y, o.zoom, im, sombra, nullptr, modo & 15, 0, mascara, 0, Zoom(*this));
    else
        lienzo.PintaImagenEscalada(x, y, o.zoom, im, sombra, nullptr, modo & 15, 32, nullptr, 0, 1.0f);
}
