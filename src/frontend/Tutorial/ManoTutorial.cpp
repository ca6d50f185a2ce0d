#include "frontend/Tutorial/ManoTutorial.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GETextura.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"
#include "Juego/Animadores/ModeloCara3D.h"

namespace {

constexpr uint32_t kModoSolidoMano = 1;

// The sheet's curves: the channel mask and the outputs at the inputs 0, 64, 128, 192 and 255.
constexpr uint8_t kEntradasHojaMano[5] = {0, 64, 128, 192, 255};
constexpr struct {
    uint32_t mascara;
    uint8_t salidas[5];
} kCurvasHojaMano[4] = {
    {1, {36, 86, 138, 186, 238}},
    {2, {0, 49, 106, 178, 255}},
    {4, {0, 23, 67, 144, 244}},
    {7, {6, 73, 144, 202, 244}},
};

int32_t CanalHojaMano(uint32_t pixel, uint32_t mascara, int32_t izquierda, int32_t derecha)
{
    if (mascara == 0 || izquierda >= 32) return 0;
    const uint32_t v = (pixel & mascara) >> izquierda;
    return derecha >= 0 ? int32_t(v << derecha) : int32_t(v >> -derecha);
}

uint32_t LeePixelMano(const uint8_t* p, int32_t bytes)
{
    uint32_t v = 0;
    std::memcpy(&v, p, size_t(std::min(bytes, 4)));
    return v;
}

}  // namespace

ManoTutorial::ManoTutorial() = default;

ManoTutorial::~ManoTutorial() { Libera(); }

void ManoTutorial::Libera()
{
    imagen.reset();
    reproductor.reset();
    datos.reset();
    hoja = nullptr;
    cargada = 0;
    if (conGlobales) GEDestinoMalla::LiberaGlobales();
    conGlobales = 0;
}

void ManoTutorial::CalculaPaletaHoja(GETextura& textura)
{
    GEPaleta* paleta = textura.paleta;
    if (paleta == nullptr || paleta->GetRGB() == nullptr) return;
    uint8_t* rgb = paleta->GetRGB();
    for (int32_t i = 0; i < 256; ++i) rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = uint8_t(i);
    GEFiltroColor filtro;
    if (!filtro.CreaCurvas(4, GEFiltroColor::CURVAS)) return;
    for (size_t c = 0; c < 4; ++c) {
        CurvaFiltro& curva = filtro.curvas[c];
        curva.mascara = kCurvasHojaMano[c].mascara;
        curva.numPuntos = 5;
        for (int32_t p = 0; p < 5; ++p) curva.puntos[p] = {kEntradasHojaMano[p], kCurvasHojaMano[c].salidas[p]};
    }
    paleta->CalculaNivelFiltro(g_FormatoRGB565, filtro, 1.0f, 0, 0, -1);
    textura.CalculaSuma();
}

// Each texel is the sum of the 8-bit channels of its 3 x 2 block over 18. A screen wider than three
// times the texture, or taller than twice it, keeps its middle: the copy never leaves the texture.
void ManoTutorial::CopiaPantalla(GESuperficie& pantalla, GETextura& textura)
{
    if (textura.texels == nullptr || textura.ancho <= 0 || textura.alto <= 0) return;
    GEVistaSuperficie* vista = nullptr;
    if (pantalla.Bloquea(vista) != 0 || vista == nullptr) return;
    const int32_t bytes = vista->bytesPixel;
    if (bytes >= 2 && vista->pixeles != nullptr) {
        const GEFormatoPixel& f = vista->formato;
        const int32_t ancho = vista->ancho / REDUCCION_X, alto = vista->alto / REDUCCION_Y;
        const int32_t izquierda = (LADO_HOJA - ancho) / 2, arriba = (LADO_HOJA - alto) / 2;
        for (int32_t ty = std::max(0, arriba); ty < std::min(textura.alto, arriba + alto); ++ty) {
            const int32_t sy = (ty - arriba) * REDUCCION_Y;
            for (int32_t tx = std::max(0, izquierda); tx < std::min(textura.ancho, izquierda + ancho); ++tx) {
                const int32_t sx = (tx - izquierda) * REDUCCION_X;
                int32_t suma = 0;
                for (int32_t dy = 0; dy < REDUCCION_Y; ++dy)
                    for (int32_t dx = 0; dx < REDUCCION_X; ++dx) {
                        const uint32_t p = LeePixelMano(
                            vista->pixeles + int64_t(sy + dy) * vista->pitch + int64_t(sx + dx) * bytes, bytes);
                        suma += CanalHojaMano(p, f.mascaraR, f.desplIzqR, f.desplDerR) +
                                CanalHojaMano(p, f.mascaraG, f.desplIzqG, f.desplDerG) +
                                CanalHojaMano(p, f.mascaraB, f.desplIzqB, f.desplDerB);
                    }
                textura.texels[size_t(ty) * GETextura::kPaso + size_t(tx)] = uint8_t(std::min(255, suma / 18));
            }
        }
    }
    pantalla.Desbloquea(vista);
    textura.CalculaSuma();
}

void ManoTutorial::Carga(const char* fichero, GESuperficie* pantalla)
{
    Libera();
    cargada = 1;
    datos.reset(new (std::nothrow) GEDatosAnimacion3d);
    if (!datos || fichero == nullptr || datos->Carga(fichero, false) != 0) {
        datos.reset();
        return;
    }
    if (GEMalla* malla = datos->GetMalla(); malla && malla->GetMateriales()) {
        GestorMateriales& materiales = *malla->GetMateriales();
        hoja = materiales.GetMaterial(materiales.BuscaMaterial(kMaterialHoja));
        if (hoja && hoja->texels == nullptr) hoja = nullptr;
    }
    if (hoja) {
        CalculaPaletaHoja(*hoja);
        if (pantalla) CopiaPantalla(*pantalla, *hoja);
    }
    // Outside a mission nobody has made the buffers the meshes are drawn into.
    if (!GEDestinoMalla::HayGlobales() && GEDestinoMalla::CreaGlobales() == 0) conGlobales = 1;
    reproductor.reset(new (std::nothrow) GEAnimacion3d);
    if (!reproductor) return;
    reproductor->SetDatos(datos.get());
    reproductor->SetAnimacion(0, 0.0f, false);
    Actualiza(true, 1.0f);
}

void ManoTutorial::Actualiza(bool forzar, float paso)
{
    if (!reproductor || !reproductor->IsVinculado()) return;
    const bool cambiado = PasoCabezaCara(*reproductor, paso);
    if (forzar || cambiado) imagen = PintaCabezaCara(*reproductor, ESCALA);
}

void ManoTutorial::Arranca()
{
    if (reproductor && reproductor->IsVinculado()) reproductor->SetAnimacion(0, reproductor->GetCursorA().tiempo, true);
}

void ManoTutorial::Pinta(GELienzo& lienzo, int32_t x, int32_t y) const
{
    if (imagen) lienzo.PintaImagen(x, y, imagen.get(), 0, nullptr, kModoSolidoMano, 0);
}

bool ManoTutorial::IsTerminada() const
{
    if (!reproductor) return true;
    const GECursorAnimacion& cursor = reproductor->GetCursorA();
    if (cursor.GetAnimacion() == nullptr) return true;
    return int32_t(cursor.tiempo) == int32_t(cursor.GetNumFrames()) - 1;
}
